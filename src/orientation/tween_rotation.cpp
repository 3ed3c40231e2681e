#include "orientation/tween_rotation.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/engine/clock.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {

PAVO_REGISTER(_tweenRotation);

namespace {

float longueur(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

float produitScalaire(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Any unit vector at right angles to the unit vector `u`: the turning axis between two
// opposite directions is free, one is picked.
Vec3 perpendiculaire(Vec3 u) {
    Vec3 p = std::abs(u.x) < 0.9f ? Vec3{0, -u.z, u.y} : Vec3{-u.y, u.x, 0};
    return p * (1.f / longueur(p));
}

} // namespace

const OpTable& _tweenRotation::operations() const {
    static const OpTable t = Ops<_tweenRotation>()
                                 .op("tourne", &_tweenRotation::tourne)
                                 .op("appliqueRotation", &_tweenRotation::appliqueRotation)
                                 .table();
    return t;
}

void _tweenRotation::fields(FieldVisitor& f) {
    f("speed", speed);
    f("baseScale", baseScale);
    f.state("rotationInt", rotationInt);
    f.state("newRotation", newRotation);
}

void _tweenRotation::start() {
    rotationInt = std::uniform_int_distribution<int>(0, 2)(scene().random());
    appliqueRotation();
}

void _tweenRotation::update() {
    const float dt = scene().clock().deltaTime;
    SceneObject& o = object();
    float tRotation = std::clamp(dt * float(speed) * 2.f, 0.f, 1.f);
    o.setRotation(slerpAngle(o.rotation(), newRotation, tRotation));
    float tEchelle = std::clamp(dt * float(speed), 0.f, 1.f);
    o.setLocalScale(slerpVecteur(o.localScale(), {baseScale, baseScale, 1}, tEchelle));
}

void _tweenRotation::tourne() {
    rotationInt = (rotationInt + 1) % 4;
    appliqueRotation();
}

void _tweenRotation::appliqueRotation() {
    newRotation = float(rotationInt) * 90.f;
}

float _tweenRotation::slerpAngle(float a, float b, float t) {
    return a + wrapDegrees(b - a) * t;
}

Vec3 _tweenRotation::slerpVecteur(Vec3 a, Vec3 b, float t) {
    const float la = longueur(a), lb = longueur(b);
    // A zero vector has no direction to turn from or to: only the length can change.
    if (la < 1e-6f || lb < 1e-6f) return lerp(a, b, t);
    const Vec3 ua = a * (1.f / la), ub = b * (1.f / lb);
    const float angle = std::acos(std::clamp(produitScalaire(ua, ub), -1.f, 1.f));
    const float l = lerp(la, lb, t);
    if (angle < 1e-5f) return ua * l;
    const float s = std::sin(angle);
    if (s < 1e-5f) {
        // Opposite directions: turn through a perpendicular; either way round will do.
        const float th = angle * t;
        return (ua * std::cos(th) + perpendiculaire(ua) * std::sin(th)) * l;
    }
    return (ua * (std::sin((1 - t) * angle) / s) + ub * (std::sin(t * angle) / s)) * l;
}

} // namespace pavo
