/*
 * Ties a component to its scene's physics world: enabling attaches it, disabling or destroying
 * detaches it, and velocities and impulses go to that world by the owning object, with no copy
 * kept here.
 */
#include "platform/engine/rigidbody.h"

#include "platform/engine/physics.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {

PAVO_REGISTER(Rigidbody);

void Rigidbody::fields(FieldVisitor& f) {
    f("bodyType", bodyType);
    f("gravityScale", gravityScale);
    f("mass", mass);
    f("fixedRotation", fixedRotation);
    f("linearDamping", linearDamping);
    f("angularDamping", angularDamping);
}

void Rigidbody::onEnable() {
    scene().physics().attach(*this);
}

void Rigidbody::onDisable() {
    scene().physics().detach(*this);
}

// A deferred destroy calls onDisable first on an enabled component, so detach then runs twice; the
// scene's destructor calls onDestroy alone, which makes this the only detach.
void Rigidbody::onDestroy() {
    scene().physics().detach(*this);
}

Vec2 Rigidbody::velocity() const {
    return scene().physics().velocity(object());
}

void Rigidbody::setVelocity(Vec2 v) {
    scene().physics().setVelocity(object(), v);
}

float Rigidbody::angularVelocity() const {
    return scene().physics().angularVelocity(object());
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    scene().physics().setAngularVelocity(object(), degreesPerSecond);
}

void Rigidbody::addImpulse(Vec2 impulse) {
    scene().physics().addImpulse(object(), impulse);
}

} // namespace pavo
