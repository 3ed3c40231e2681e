#include "platform/engine/camera.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {

PAVO_REGISTER(Camera);

namespace {

constexpr float kDefaultSize = 5, kDefaultWidth = 160.f / 9;
// Far beyond any view of ours: a bigger one would turn each pixel into more world than a
// float can place a shape in.
constexpr float kMaxSize = 1e4f;

bool usableSize(float size) {
    return size > 0 && size <= kMaxSize; // false for NaN too
}
// A design width of 0 leaves the height alone whatever the screen's shape.
bool usableWidth(float width) {
    return width >= 0 && width <= kMaxSize;
}

} // namespace

void Camera::fields(FieldVisitor& f) {
    f("orthographicSize", orthographicSize);
    f("designWidth", designWidth);
    f("background", background);
    f("main", main);
    f("turnsUpright", turnsUpright);
}

void Camera::start() {
    if (usableSize(orthographicSize) && usableWidth(designWidth)) return;
    Log::warning("Camera on " + object().path() + ": view of " + std::to_string(orthographicSize) +
                 " by " + std::to_string(designWidth) +
                 " cannot be used; the default view is used instead");
    // Everything placed from the view reads these: they are put right once, here.
    orthographicSize = kDefaultSize;
    designWidth = kDefaultWidth;
}

bool Camera::turned() const {
    return turnsUpright && scene().screenHeight() > scene().screenWidth();
}

float Camera::aspect() const {
    int w = scene().screenWidth(), h = scene().screenHeight();
    if (turned()) std::swap(w, h);
    return h > 0 ? float(w) / float(h) : 1.f;
}

Vec2 Camera::halfView() const {
    const float a = aspect();
    float h = usableSize(orthographicSize) ? orthographicSize : kDefaultSize;
    const float width = usableWidth(designWidth) ? designWidth : kDefaultWidth;
    // Narrower than the design: the design's width sets the view, the height follows. The
    // design's own shape, to a float's precision, keeps the height exact.
    if (a > 0 && h * a < width / 2 * (1 - 1e-6f)) h = width / 2 / a;
    return {h * a, h};
}

// The world does not turn with the view: the interface turns inside a landscape view, which
// a screen taller than wide shows turned.
Vec3 Camera::viewportToWorld(Vec3 v) const {
    Vec3 c = object().position();
    Vec2 half = halfView();
    float w = 2 * half.x, h = 2 * half.y;
    return {c.x + (v.x - 0.5f) * w, c.y + (v.y - 0.5f) * h, c.z + v.z};
}

Vec3 Camera::worldToViewport(Vec3 p) const {
    Vec3 c = object().position();
    Vec2 half = halfView();
    float w = 2 * half.x, h = 2 * half.y;
    return {(p.x - c.x) / w + 0.5f, (p.y - c.y) / h + 0.5f, p.z - c.z};
}

// Turned, the view's left edge lies along the screen's top and its bottom edge along the
// screen's left side.
Vec3 Camera::screenToViewport(Vec3 s) const {
    const float w = float(scene().screenWidth()), h = float(scene().screenHeight());
    if (turned()) return {1 - s.y / h, s.x / w, s.z};
    return {s.x / w, s.y / h, s.z};
}

Vec3 Camera::viewportToScreen(Vec3 v) const {
    const float w = float(scene().screenWidth()), h = float(scene().screenHeight());
    if (turned()) return {v.y * w, (1 - v.x) * h, v.z};
    return {v.x * w, v.y * h, v.z};
}

Vec3 Camera::screenToWorld(Vec3 s) const {
    return viewportToWorld(screenToViewport(s));
}

Vec3 Camera::worldToScreen(Vec3 w) const {
    return viewportToScreen(worldToViewport(w));
}

float Camera::unitsPerPixel() const {
    // The view's height runs along the screen's width when turned.
    int h = turned() ? scene().screenWidth() : scene().screenHeight();
    return h > 0 ? 2 * halfView().y / float(h) : 0.f;
}

} // namespace pavo
