#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

/// Eases its object, frame after frame, toward a quarter-turn rotation about the screen
/// axis and toward a base scale. Scene buttons may be bound to `tourne` and
/// `appliqueRotation` by name.
class _tweenRotation : public Component {
    PAVO_COMPONENT(_tweenRotation)
public:
    int rotationInt = 0;   ///< target quarter turn, counter-clockwise
    float newRotation = 0; ///< target world rotation, degrees: rotationInt × 90
    int speed = 10;        ///< easing rate; the turn eases at twice this rate, per second
    float baseScale = 1;   ///< target local scale on x and y (z goes to 1)

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Picks the first target: 0, 1 or 2 quarter turns, uniformly (never 3).
    void start() override;
    /// One step of the rotation and the scale toward their targets.
    void update() override;

    /// Targets the next quarter turn, (rotationInt + 1) mod 4.
    void tourne();
    /// Targets the rotation of the current `rotationInt`.
    void appliqueRotation();

    /// The vector `a` turned toward `b` by the fraction `t` (0..1) of the angle between
    /// them, its length going linearly from |a| to |b|.
    static Vec3 slerpVecteur(Vec3 a, Vec3 b, float t);
    /// The angle `a` turned toward `b` by the fraction `t` of the short way, degrees.
    static float slerpAngle(float a, float b, float t);
};

} // namespace pavo
