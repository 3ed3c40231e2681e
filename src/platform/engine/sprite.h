#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/fields.h"
#include "platform/engine/math.h"
#include "platform/engine/tween.h"

namespace pavo {

class Texture;

/// A textured quad drawn with its object's world transform: the renderer and material of
/// a picture. The material's colour tints the texture; the texture offset and scale pick
/// the part of the image shown (a sprite-sheet cell, a mirror image).
class Sprite : public Component, public Tintable {
    PAVO_COMPONENT(Sprite)
public:
    TextureRef texture;          ///< the main texture; loaded from its path on first draw
    Color color{1, 1, 1, 1};     ///< multiplies the texture's colours and alpha
    Vec2 textureOffset{0, 0};    ///< added to the scaled UV; UV origin is the bottom left
    Vec2 textureScale{1, 1};     ///< multiplies the UV; a negative x mirrors left to right
    Vec2 size{0, 0};             ///< quad size in world units at scale 1; (0,0): from the picture
    float pixelsPerUnit = 100;   ///< picture pixels in one world unit, when `size` is (0,0)
    bool rendererEnabled = true; ///< the renderer switch: off, the sprite is not drawn

    void fields(FieldVisitor& f) override;
    /// The colour tweens drive: `color`.
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    /// Puts `t` as the main texture (null: none), its path following it.
    void setTexture(std::shared_ptr<Texture> t);
    /// Puts `t` as the main texture; one not loaded yet loads from its path when drawn.
    void setTexture(const TextureRef& t);
    /// The texture to draw, loading `texture.path` through the resource store when the
    /// texture is not loaded yet; a path that failed is not tried again until it changes.
    const std::shared_ptr<Texture>& currentTexture();
    /// Whether `texture.path` names a texture not loaded yet that has not failed to load.
    bool textureWaiting() const {
        return !texture.texture && !texture.path.empty() && texture.path != failedPath_;
    }
    /// The quad's size in world units before the object's scale; (0,0) when nothing would
    /// show (no size and no texture). A texture not loaded yet is measured from its file's
    /// header when the store can, so that laying out does not decode it.
    Vec2 drawSize();

private:
    std::string failedPath_;             ///< the last path whose load failed
    std::string measuredPath_;           ///< the path `measured_` was read from
    std::pair<int, int> measured_{0, 0}; ///< its picture's size in pixels
};

} // namespace pavo
