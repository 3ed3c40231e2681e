/*
 * Converts points between world, viewport and screen pixels by scaling and shifting, with the
 * viewport as the middle step: the direct screen and world conversions chain two others. The
 * screen's size is read from the scene at each call, so results follow a resized window.
 */
#include "platform/camera.h"

#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace pavo {

PAVO_REGISTER(Camera);

void Camera::fields(FieldVisitor& f) {
    f("orthographicSize", orthographicSize);
    f("background", background);
    f("main", main);
}

float Camera::aspect() const {
    // A screen height of 0 gives the ratio 1, which avoids a division by zero.
    int h = scene().screenHeight();
    return h > 0 ? float(scene().screenWidth()) / float(h) : 1.f;
}

// The camera does not turn: the interface turns inside a fixed landscape display.
Vec3 Camera::viewportToWorld(Vec3 v) const {
    // The viewport's centre (0.5, 0.5) falls on the camera's own x and y. With orthographicSize 5
    // and aspect 1.6 the view is 16 by 10, so v.x = 1 lies 8 units to the right.
    Vec3 c = object().position();
    float h = 2 * orthographicSize, w = h * aspect();
    return {c.x + (v.x - 0.5f) * w, c.y + (v.y - 0.5f) * h, c.z + v.z};
}

Vec3 Camera::worldToViewport(Vec3 p) const {
    Vec3 c = object().position();
    // Exact inverse of viewportToWorld: both must compute w and h the same way.
    float h = 2 * orthographicSize, w = h * aspect();
    return {(p.x - c.x) / w + 0.5f, (p.y - c.y) / h + 0.5f, p.z - c.z};
}

Vec3 Camera::screenToViewport(Vec3 s) const {
    return {s.x / float(scene().screenWidth()), s.y / float(scene().screenHeight()), s.z};
}

Vec3 Camera::viewportToScreen(Vec3 v) const {
    return {v.x * float(scene().screenWidth()), v.y * float(scene().screenHeight()), v.z};
}

Vec3 Camera::screenToWorld(Vec3 s) const {
    return viewportToWorld(screenToViewport(s));
}

Vec3 Camera::worldToScreen(Vec3 w) const {
    return viewportToScreen(worldToViewport(w));
}

float Camera::unitsPerPixel() const {
    int h = scene().screenHeight();
    // Size 5 on a screen 1000 pixels high gives 0.01.
    return h > 0 ? 2 * orthographicSize / float(h) : 0.f;
}

} // namespace pavo
