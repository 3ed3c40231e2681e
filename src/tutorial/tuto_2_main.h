#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

/// A hand that sways a little back and forth, pressing on or carrying a shape.
class _tuto_2_main : public Component {
    PAVO_COMPONENT(_tuto_2_main)
public:
    float tweenTime = 1.3f;  ///< seconds of one way
    float tweenDelay = 0.1f; ///< seconds before each way
    Vec3 startPosition{};    ///< local end of the sway away from where it was placed

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Sets the sway up, once.
    void start() override;
    /// The sway starts again from its end when its screen shows again.
    void onEnable() override;
    /// The sway stops while its screen is hidden: nobody sees it, and it would keep a
    /// window from resting.
    void onDisable() override;

    /// Steps 0.1 right and 0.2 up from where it stands and sways from there.
    void init();
    /// The sway back to where it was placed, and forth again, without end.
    void move();

private:
    bool swaying_ = false; ///< set up by `start`
};

} // namespace pavo
