#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

/// The tapping hand: it lifts off a shape and tilts, comes back down on it, rests 1.2 s
/// and taps again. `_tuto_2` starts it once it has placed it over a shape.
class _tuto_1_main : public Component {
    PAVO_COMPONENT(_tuto_1_main)
public:
    float tweenTime = 0.2f; ///< seconds of the lift, and of the tap back down
    Vec2 startPosition{};   ///< local place of the finger on the shape
    Vec3 startRotation{};   ///< angles at rest, degrees; z is 6°

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;

    /// Remembers where the scene put the hand.
    void awake() override;
    /// Takes the hand's place in the scene as its resting place and starts tapping.
    void init();
    /// From rest: the lift, 0.5 up and 0.1 left, while it tilts back to 6°.
    void move();
    /// The tap back down, tilting to -4°.
    void move_2();
    /// The rest between two taps: `move` again 1.2 s later.
    void arreteUnTemps();

private:
    Vec3 placeDansLaScene_{}; ///< local position the scene gave, the finger on the hint
};

} // namespace pavo
