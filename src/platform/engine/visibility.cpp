#include "platform/engine/visibility.h"

#include <algorithm>
#include <optional>

#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "platform/engine/texture.h"

namespace pavo {

namespace {

struct Box {
    float left, bottom, right, top;
};

// The sprite's quad size in world units before its object's scale, as the renderer
// measures it, but only from what is at hand: a picture not loaded yet is not loaded here.
std::optional<Vec2> knownSize(const Sprite& s) {
    if (s.size.x != 0 || s.size.y != 0) return s.size;
    if (s.pixelsPerUnit <= 0 || (!s.texture.texture && s.texture.path.empty())) return Vec2{};
    if (!s.texture.texture) return std::nullopt;
    return Vec2{float(s.texture.texture->width()) / s.pixelsPerUnit,
                float(s.texture.texture->height()) / s.pixelsPerUnit};
}

// The world box around the quad of `size` centred on `o`, turned and scaled as `o` is.
Box worldBox(const SceneObject& o, Vec2 size) {
    const Affine& m = o.worldMatrix();
    Box b{1e30f, 1e30f, -1e30f, -1e30f};
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f}) {
            Vec2 p = m.apply({x * size.x, y * size.y});
            b = {std::min(b.left, p.x), std::min(b.bottom, p.y), std::max(b.right, p.x),
                 std::max(b.top, p.y)};
        }
    return b;
}

bool meets(const Box& a, const Box& b) {
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

bool subtreeMayShow(const SceneObject& o, const Box& view) {
    if (!o.activeSelf() || o.destroyed()) return false;
    for (const auto& c : o.components()) {
        if (auto* l = dynamic_cast<const TextLabel*>(c.get()); l && l->rendererEnabled) return true;
        auto* s = dynamic_cast<const Sprite*>(c.get());
        if (!s || !s->rendererEnabled) continue;
        std::optional<Vec2> size = knownSize(*s);
        if (!size) return true;
        if (size->x != 0 && size->y != 0 && meets(worldBox(o, *size), view)) return true;
    }
    return std::any_of(o.children().begin(), o.children().end(),
                       [&](const auto& ch) { return subtreeMayShow(*ch, view); });
}

} // namespace

bool mayShow(const SceneObject& o, const Camera* camera) {
    if (!camera) return true;
    if (!o.activeInHierarchy()) return false;
    const Vec3 c = camera->object().position();
    const Vec2 half = camera->halfView();
    // A pixel's width more all round: the renderer's rounding never shows what this hides.
    const float margin = camera->unitsPerPixel();
    const Box view{c.x - half.x - margin, c.y - half.y - margin, c.x + half.x + margin,
                   c.y + half.y + margin};
    return subtreeMayShow(o, view);
}

} // namespace pavo
