#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

/// The hand of the "take" screen: it glides out of the palette onto the sheet, tilting a
/// little, and starts over, from its first pose each time its screen shows.
class _tuto_0_main : public Component {
    PAVO_COMPONENT(_tuto_0_main)
public:
    float tweenTime = 1.3f;  ///< seconds of one glide
    float tweenDelay = 0.5f; ///< seconds it rests before each glide
    Vec3 startPosition{};    ///< world position when it was made
    Vec3 startRotation{};    ///< local angles when it was made, degrees

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Remembers the first pose.
    void awake() override;
    /// Back to the first pose, and the glide starts again.
    void onEnable() override;
    /// The glide stops while its screen is hidden: nobody sees it, and it would keep a
    /// window from resting.
    void onDisable() override;

    /// The glide to local (1.03, 0.12) and the tilt to 347°, looping from their start.
    void move();
};

} // namespace pavo
