/*
 * Keeps each collider's shape as convex pieces built on demand, and answers point and bounding-box
 * queries from them. Subclasses supply makeShape and shapeStale; the base class adds the offset,
 * caches the result and counts rebuilds. Queries go through pieces(), so a setting changed
 * directly takes effect at the next query, without a notification.
 */
#include "platform/engine/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/physics.h"
#include "platform/engine/polygon.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {

PAVO_REGISTER(PolygonCollider);
PAVO_REGISTER(BoxCollider);

// ---- Collider --------------------------------------------------------------------------

void Collider::fields(FieldVisitor& f) {
    f("offset", offset);
    f("isTrigger", isTrigger);
    f("pressable", pressable);
    f("pressArea", pressArea);
}

void Collider::onEnable() {
    scene().physics().attach(*this);
}

void Collider::onDisable() {
    scene().physics().detach(*this);
}

void Collider::onDestroy() {
    scene().physics().detach(*this);
}

const std::vector<std::vector<Vec2>>& Collider::pieces() const {
    // Version 0 means never built. Without that test, a new collider with an empty path and zero
    // offset would already match its remembered settings and pass for built.
    if (version_ != 0 && builtOffset_ == offset && !shapeStale()) return pieces_;
    pieces_ = makeShape();
    for (auto& piece : pieces_)
        for (Vec2& p : piece)
            p = p + offset;
    builtOffset_ = offset;
    ++version_;
    return pieces_;
}

std::uint64_t Collider::shapeVersion() const {
    // Brings the shape up to date first, so that a setting changed since the last query shows in
    // the number returned.
    pieces();
    return version_;
}

bool Collider::containsWorld(Vec2 world) const {
    const Affine& m = object().worldMatrix();
    float det = m.a * m.d - m.b * m.c;
    // A flattened object covers no area, whatever its inverse would say.
    if (!(std::abs(det) > 1e-12f)) return false;
    // The point is taken into local space once, rather than every piece into world space.
    Vec2 local = m.inverse().apply(world);
    for (const auto& piece : pieces())
        if (containsPoint(piece, local)) return true;
    return false;
}

WorldBox Collider::worldBox() const {
    const Affine& m = object().worldMatrix();
    const Vec2 origin = m.apply({0, 0});
    WorldBox box{origin, origin};
    // The first corner replaces the starting box, so the object's origin does not stretch the box
    // of a shape whose offset moves it away.
    bool first = true;
    for (const auto& piece : pieces())
        for (Vec2 p : piece) {
            const Vec2 w = m.apply(p);
            if (first) box = {w, w};
            first = false;
            box.min = {std::min(box.min.x, w.x), std::min(box.min.y, w.y)};
            box.max = {std::max(box.max.x, w.x), std::max(box.max.y, w.y)};
        }
    return box;
}

// ---- PolygonCollider -------------------------------------------------------------------

void PolygonCollider::fields(FieldVisitor& f) {
    Collider::fields(f);
    f("path", path);
}

bool PolygonCollider::setPath(std::vector<Vec2> newPath) {
    path = std::move(newPath);
    // Builds the shape at once, so a bad outline is logged here and not at some later query.
    return !pieces().empty();
}

bool PolygonCollider::shapeStale() const {
    return path != builtPath_;
}

std::vector<std::vector<Vec2>> PolygonCollider::makeShape() const {
    // Remembered before the split is tried, so that a path that fails is not split and logged
    // again on each query.
    builtPath_ = path;
    if (path.empty()) return {}; // no outline given yet: nothing to warn about
    std::string why;
    auto split = convexPieces(path, 8, &why);
    if (split) return std::move(*split);
    Log::warning("PolygonCollider on " + object().path() + " has no shape: " + why);
    return {};
}

// ---- BoxCollider -----------------------------------------------------------------------

void BoxCollider::fields(FieldVisitor& f) {
    Collider::fields(f);
    f("size", size);
}

bool BoxCollider::shapeStale() const {
    return size != builtSize_;
}

std::vector<std::vector<Vec2>> BoxCollider::makeShape() const {
    builtSize_ = size;
    // Taking the absolute size keeps the corners below counter-clockwise when a side is negative:
    // -2 by 1 gives the same box as 2 by 1.
    float hx = std::abs(size.x) / 2, hy = std::abs(size.y) / 2;
    // Written as a negated test so that NaN is refused too.
    if (!(hx > 0 && hy > 0 && std::isfinite(hx) && std::isfinite(hy))) {
        Log::warning("BoxCollider on " + object().path() + " has no shape: its size has no area");
        return {};
    }
    return {{{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}};
}

} // namespace pavo
