/*
 * Puts pictures on a shape's drawing: affiche changes the sprite of the object itself, while
 * creerDessinBonus builds a separate object from the template for one dictionary entry and leaves
 * the parenting to its caller.
 */
#include "recognition/forme_dessin.h"

#include "dictionary/records.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "platform/files/scene_loader.h"

namespace pavo {

PAVO_REGISTER(_formeDessin);

namespace {

// The wall picture is a thin tall strip stretched along the shape.
constexpr const char* kMur = "mur";

// An entry with x 50, y 20 and z 3 lands at (0.5, -0.2, -3): z changes sign but isn't divided.
Vec3 positionBonus(const DessinBonusXML& d) {
    // Offsets are hundredths of the shape's unit, y counted downward.
    return {float(d.x) / 100.f, float(-d.y) / 100.f, d.z != 0 ? float(-d.z) : 0.f};
}

// A scalex of 0 counts as unset and takes the default width; 150 gives 1.5. The height never comes
// from the entry.
Vec3 echelleBonus(const DessinBonusXML& d, bool mur) {
    float x = d.scalex != 0 ? float(d.scalex) / 100.f : (mur ? 0.01f : 2.f);
    return {x, mur ? 10.f : 2.f, 0.f};
}

Sprite* spriteDe(SceneObject& o) {
    return o.getComponentInChildren<Sprite>();
}

} // namespace

void _formeDessin::affiche(const std::string& png, std::shared_ptr<Texture> texturePNG) {
    // Without a Sprite the image is dropped, yet the object is still renamed.
    if (Sprite* s = object().getComponent<Sprite>()) s->setTexture(std::move(texturePNG));
    object().setName("d_" + png);
}

SceneObject* _formeDessin::creerDessinBonus(const DessinBonusXML& dessin, int i) {
    std::string png = dessin.png.value_or("");
    Log::info(png);
    SceneObject* o = instantiate(scene(), kTemplateDessin, nullptr);
    if (!o) return nullptr;
    o->setLocalEulerAngles({0, 0, 0});
    o->setName("bonus_" + png + "_" + std::to_string(i));
    if (Sprite* s = spriteDe(*o)) s->setTexture(scene().resources().texture("Dessin_png/" + png));
    o->setLocalPosition(positionBonus(dessin));
    o->setLocalScale(echelleBonus(dessin, png == kMur));
    return o;
}

} // namespace pavo
