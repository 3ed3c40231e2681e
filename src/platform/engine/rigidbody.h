#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

/// Makes its object a moving body of the physics world. Its settings are read before each
/// step, so they may change at any time. Velocities apply while it is enabled on an active
/// object.
class Rigidbody : public Component {
    PAVO_COMPONENT(Rigidbody)
public:
    std::string bodyType = "dynamic"; ///< "dynamic", "kinematic" (follows its object) or "static"
    float gravityScale = 1;           ///< times the world's gravity
    float mass = 1;                   ///< mass units; 0 or less: the shape's area
    bool fixedRotation = false;       ///< whether contacts may turn it
    float linearDamping = 0;          ///< per second
    float angularDamping = 0.05f;     ///< per second

    void fields(FieldVisitor& f) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    /// World units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// Adds an impulse at the centre of mass: mass times world units per second.
    void addImpulse(Vec2 impulse);
};

} // namespace pavo
