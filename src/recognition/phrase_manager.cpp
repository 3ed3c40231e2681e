/*
 * Keeps one entry in `legendes_` per caption on show and mirrors those entries into three lists of
 * strings. `afficheLegende` makes a caption object, finds it a free place beside the shape and
 * records its offset from that shape. From then on `update` moves, relabels, fades and finally
 * retires it, using the start time, offset and quarter turn stored in the entry. `retire` touches
 * only the object and its entry, so both callers finish with `noteLesLegendes` to bring the lists
 * back in step.
 */
#include "recognition/phrase_manager.h"

#include <cmath>
#include <cstdio>

#include "dictionary/records.h"
#include "platform/engine/camera.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text_label.h"
#include "platform/engine/texture.h"
#include "recognition/valeurs_orientation.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(_phraseManager);

namespace {

constexpr float kFondu = 0.5f;      ///< seconds of the fade at a caption's end
constexpr float kMarge = 0.08f;     ///< room kept between two captions, world units
constexpr int kPixelsParLigne = 64; ///< the raster size a caption is measured at
constexpr const char* kPasDeTraduction = "No traduction";

} // namespace

void _phraseManager::fields(FieldVisitor& f) {
    f("duree", duree);
    f("distance", distance);
    f.state("dernieresPhrases", dernieresPhrases);
    f.state("dernieresPositions", dernieresPositions);
    f.state("dernieresTailles", dernieresTailles);
}

void _phraseManager::start() {
    texte = object().getComponent<TextLabel>();
    dernieresPhrases.clear();
    dernieresPositions.clear();
    dernieresTailles.clear();
}

// The image name gets a fixed prefix: "soleil" becomes "dessin_soleil".
std::string _phraseManager::cleDuNom(const std::string& png) {
    return "dessin_" + png;
}

Vec2 _phraseManager::demiTaille(TextLabel& label) const {
    // Measured on the raster when a font is there, else from the number of characters.
    if (auto image = label.image(kPixelsParLigne); image && label.unitsPerImagePixel() > 0)
        return {float(image->width()) * label.unitsPerImagePixel() / 2,
                float(image->height()) * label.unitsPerImagePixel() / 2};
    // With a font size of 1, a text of 9 gives half sizes of 2.7 by 0.5.
    return {0.3f * label.fontSize * float(label.text.size()), label.fontSize / 2};
}

// Boxes collide only when they are too close on both axes at once. Two captions one above the
// other, each 0.5 in half height, need their centres about 1.08 apart.
bool _phraseManager::libre(Vec2 centre, Vec2 demi) const {
    for (const Legende& l : legendes_)
        if (std::abs(l.centre.x - centre.x) < l.demi.x + demi.x + kMarge &&
            std::abs(l.centre.y - centre.y) < l.demi.y + demi.y + kMarge)
            return false;
    return true;
}

// `quarts` has to be in the 0..3 form that `quartsDeLInterface` returns: `update` compares the two
// and retires the caption on any difference.
void _phraseManager::afficheLegende(const FormeXML* table, SceneObject& forme, int quarts) {
    if (!table || !table->png) return;
    const std::string cle = cleDuNom(*table->png);
    const std::string nom = TradManager::GetTrad(scene(), cle);
    if (nom == kPasDeTraduction) return;
    // A shape has one caption: a new drawing replaces the old one's.
    for (std::size_t i = legendes_.size(); i-- > 0;)
        if (legendes_[i].forme.get() == &forme) retire(i);

    SceneObject& o = scene().create("Legende", &object());
    auto* label = o.addComponent<TextLabel>();
    if (const TextLabel* modele = texte.get()) {
        label->fontSize = modele->fontSize;
        label->color = modele->color;
        label->font = modele->font;
    }
    label->text = nom;
    // Upright on the screen: the interface's -90° per step; "down" turns with it.
    const float angle = -90.f * float(quarts);
    const float rad = angle * float(M_PI) / 180.f;
    // One quarter turn gives an angle of -90° and `bas` = (-1, 0), so the caption goes to the
    // world left of the shape.
    const Vec2 bas{std::sin(rad), -std::cos(rad)};
    Vec2 demi = demiTaille(*label);
    // The label is measured unturned, while `libre` compares boxes along the world axes, so an odd
    // turn swaps width and height.
    if (quarts % 2 != 0) demi = {demi.y, demi.x};
    const Vec2 ici = forme.position().xy();
    // Below the drawing first, then further down, then above, until no caption is hit.
    const float pas = (quarts % 2 != 0 ? demi.x : demi.y) * 2 + kMarge;
    Vec2 centre = ici + bas * distance;
    // With a distance of 1.3 and a half height of 0.5, the step is 1.08: the tries lie 1.3, 2.38,
    // 3.46 and 4.54 below, then as far above. When all eight are taken, the last one is kept.
    for (int essai = 0; essai < 8; ++essai) {
        const float sens = essai < 4 ? 1.f : -1.f;
        centre = ici + bas * (sens * (distance + pas * float(essai % 4)));
        if (libre(centre, demi)) break;
    }
    o.setPosition({centre.x, centre.y, object().position().z});
    o.setRotation(angle);
    legendes_.push_back(
        {&o, &forme, cle, scene().clock().time, centre, demi, centre - ici, quarts});
    langue_ = TradManager::GetLanguage(scene());
    noteLesLegendes();
}

// Erasing shifts the later entries down by one, which is why callers walk the list from its end.
void _phraseManager::retire(std::size_t i) {
    if (SceneObject* o = legendes_[i].objet.get(); o && !o->destroyed()) o->destroy();
    legendes_.erase(legendes_.begin() + long(i));
}

void _phraseManager::update() {
    const double maintenant = scene().clock().time;
    const std::string langue = TradManager::GetLanguage(scene());
    const bool relabel = langue != langue_;
    const int quarts = quartsDeLInterface();
    langue_ = langue;
    bool change = false;
    for (std::size_t i = legendes_.size(); i-- > 0;) {
        Legende& l = legendes_[i];
        SceneObject* forme = l.forme.get();
        // A caption goes with its shape, after its time, and when the device turns (the
        // shape keeps its drawing then, and its name stays said).
        if (!l.objet.get() || !forme || forme->destroyed() || !forme->activeInHierarchy() ||
            maintenant - l.debut >= double(duree) || l.quarts != quarts) {
            retire(i);
            change = true;
            // `l` refers to the entry just erased, so nothing below may run for it.
            continue;
        }
        // It follows a shape the child moves.
        const Vec2 centre = forme->position().xy() + l.decalage;
        if (centre.x != l.centre.x || centre.y != l.centre.y) {
            l.centre = centre;
            l.objet->setPosition({centre.x, centre.y, object().position().z});
            change = true;
        }
        auto* label = l.objet->getComponent<TextLabel>();
        if (!label) continue;
        if (relabel) {
            label->text = TradManager::GetTrad(scene(), l.cle);
            change = true;
        }
        const double reste = double(duree) - (maintenant - l.debut);
        const float alpha = texte.get() ? texte->color.a : 1.f;
        // With a `duree` of 4, a caption 3.75 s old has 0.25 s left and shows at half the model
        // label's alpha.
        label->color.a = reste < kFondu ? alpha * float(reste / kFondu) : alpha;
    }
    if (change) noteLesLegendes();
}

int _phraseManager::quartsDeLInterface() const {
    const Camera* camera = scene().mainCamera();
    const auto* o = camera ? camera->object().getComponent<ValeursOrientation>() : nullptr;
    // The second remainder keeps negative numbers in range: -1 gives 3. Without a camera or
    // orientation values the turn is 0.
    return o ? ((o->orientationInt % 4) + 4) % 4 : 0;
}

// Rebuilding all three lists in one pass keeps them parallel: the same index means the same
// caption in each.
void _phraseManager::noteLesLegendes() {
    dernieresPhrases.clear();
    dernieresPositions.clear();
    dernieresTailles.clear();
    for (const Legende& l : legendes_) {
        auto* label = l.objet.get() ? l.objet->getComponent<TextLabel>() : nullptr;
        dernieresPhrases.push_back(label ? label->text : "");
        char p[64];
        std::snprintf(p, sizeof p, "%.3f %.3f", double(l.centre.x), double(l.centre.y));
        dernieresPositions.push_back(p);
        std::snprintf(p, sizeof p, "%.3f %.3f", double(l.demi.x * 2), double(l.demi.y * 2));
        dernieresTailles.push_back(p);
    }
}

} // namespace pavo
