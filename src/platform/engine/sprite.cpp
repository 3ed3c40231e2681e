/*
 * Keeps a sprite's texture reference and resolves it lazily through the scene's resource store.
 * Both setters forget the remembered failure, so setting the same path again allows another try.
 * Sizing prefers the explicit size, then the measured picture, and loads the texture only as a
 * last resort.
 */
#include "platform/engine/sprite.h"

#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/texture.h"

namespace pavo {

PAVO_REGISTER(Sprite);

void Sprite::fields(FieldVisitor& f) {
    f("texture", texture);
    f("color", color);
    f("textureOffset", textureOffset);
    f("textureScale", textureScale);
    f("size", size);
    f("pixelsPerUnit", pixelsPerUnit);
    f("rendererEnabled", rendererEnabled);
}

void Sprite::setTexture(std::shared_ptr<Texture> t) {
    // The path is read before `t` is moved from on the next line.
    texture.path = t ? t->path() : std::string();
    texture.texture = std::move(t);
    failedPath_.clear();
}

void Sprite::setTexture(const TextureRef& t) {
    texture = t;
    failedPath_.clear();
}

const std::shared_ptr<Texture>& Sprite::currentTexture() {
    if (texture.texture || texture.path.empty() || texture.path == failedPath_)
        return texture.texture;
    Resources* store = scene().platform().resources;
    if (store) texture.texture = store->texture(texture.path);
    // The store has already logged why; trying every frame would only repeat the line.
    if (!texture.texture) failedPath_ = texture.path;
    return texture.texture;
}

Vec2 Sprite::drawSize() {
    // One non-zero side is enough: (2, 0) is returned as it stands, with no height filled in from
    // the picture.
    if (size.x != 0 || size.y != 0) return size;
    Resources* store = scene().platform().resources;
    if (textureWaiting() && store && pixelsPerUnit > 0) {
        if (measuredPath_ != texture.path) {
            measuredPath_ = texture.path;
            // A failed measurement is kept as (0, 0), so the store is asked once per path and the
            // code below loads the texture instead.
            measured_ = store->pictureSize(texture.path).value_or(std::pair{0, 0});
        }
        if (measured_.first > 0)
            return {float(measured_.first) / pixelsPerUnit,
                    float(measured_.second) / pixelsPerUnit};
    }
    const std::shared_ptr<Texture>& t = currentTexture();
    if (!t || pixelsPerUnit <= 0) return {0, 0};
    return {float(t->width()) / pixelsPerUnit, float(t->height()) / pixelsPerUnit};
}

} // namespace pavo
