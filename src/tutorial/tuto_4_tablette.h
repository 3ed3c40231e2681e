#pragma once

#include "platform/engine/component.h"

namespace pavo {

/// The tablet of the last screen: it turns a quarter turn counter-clockwise, rests 1 s and
/// turns again, every 2.4 s.
class _tuto_4_tablette : public Component {
    PAVO_COMPONENT(_tuto_4_tablette)
public:
    float tweenTime = 1.3f;  ///< seconds of one quarter turn
    float tweenDelay = 0.1f; ///< seconds before each turn
    float ZRotation = 0;     ///< the angle the current turn starts from, degrees

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Starts turning from the angle it was placed at.
    void start() override;

    /// One quarter turn on from `ZRotation`.
    void move();
    /// The turn is over: the next one starts from here, 1 s later.
    void replay();
};

} // namespace pavo
