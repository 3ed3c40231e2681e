#include "shell/menu_principal.h"

#include <algorithm>

#include "frame/db.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/collider.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"
#include "platform/files/scene_loader.h"
#include "shell/bouton.h"
#include "shell/bouton_animation.h"

namespace pavo {

PAVO_REGISTER(_menuPrincipal);

namespace {

// A button's press area and label in its own units (the menu's scale is 1.25), as the
// landscape interface lays them out: the label to the right of the 1.2-unit icon, the area
// taking in both, and along the column as tall as the column's pitch of 1.7 world units
// leaves it.
constexpr float kZoneLongue = 3.3f, kZoneCourte = 1.36f, kDecalageZone = 0.9f;
// How far the label's middle stands from the icon's: beside it, or under it in portrait,
// where the column runs across the screen's top and the room beside the icon is the
// neighbour's.
constexpr float kTexteACote = 1.7f, kTexteDessous = 0.95f;

// Lays a button out for the interface turned `quart` quarter turns: the label on the side
// of its icon that faces the middle of the screen, and the press area over both, long
// across the column and as tall as its slot along it, so that it never reaches into a
// neighbour's slot whichever way the device is held.
void disposePourLeTour(SceneObject& bouton, int quart) {
    // The way from the column's edge into the screen (world +x) in the button's axes,
    // which turn -90 degrees a quarter.
    static constexpr Vec2 versLeMilieu[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const Vec2 d = versLeMilieu[((quart % 4) + 4) % 4];
    const bool portrait = quart % 2 != 0;
    if (auto* zone = bouton.getComponent<BoxCollider>()) {
        zone->size = portrait ? Vec2{kZoneCourte, kZoneLongue} : Vec2{kZoneLongue, kZoneCourte};
        zone->offset = d * kDecalageZone;
    }
    if (SceneObject* texte = bouton.findChild("Texte")) {
        const Vec2 p = d * (portrait ? kTexteDessous : kTexteACote);
        texte->setLocalPosition({p.x, p.y, texte->localPosition().z});
    }
}

} // namespace

const OpTable& _menuPrincipal::operations() const {
    static const OpTable t = Ops<_menuPrincipal>()
                                 .op("creerLesBoutons", &_menuPrincipal::creerLesBoutons)
                                 .op("ouvre", &_menuPrincipal::ouvre)
                                 .op("cache", &_menuPrincipal::cache)
                                 .op("changeTexte", &_menuPrincipal::changeTexte)
                                 .table();
    return t;
}

void _menuPrincipal::fields(FieldVisitor& f) {
    f("taille_des_boutons", taille_des_boutons);
    f("images", images);
    f("textes", textes);
    f("cibles", cibles);
    f("fonctions", fonctions);
    f("sound_clic", sound_clic);
    f("boutonAlbum", boutonAlbum);
}

void _menuPrincipal::start() {
    creerLesBoutons();
}

void _menuPrincipal::update() {
    if (!scene().input().keyPressed("Back")) return;
    // The quit component is the application frame's, on the top floor: it is told by name,
    // and without it the key does nothing.
    scene().offer(&object(), appels::kQuitterLeJeu);
}

void _menuPrincipal::creerLesBoutons() {
    std::size_t lignes = std::min({images.size(), textes.size(), cibles.size(), fonctions.size()});
    for (std::size_t r = 0; r < lignes && textes[r] != "quit"; ++r) {
        SceneObject* o = instantiate(scene(), "Bouton", &object());
        if (!o) return; // the template is missing; its loader said so
        o->setPosition({kXHorsEcran, 0, 0});
        o->setRotation(object().rotation());
        o->setLocalScale({taille_des_boutons, taille_des_boutons, 0});
        o->addComponent<_boutonAnimation>();
        o->setName(images[r]);
        _bouton* bouton = o->getComponent<_bouton>();
        if (!bouton) bouton = o->addComponent<_bouton>();
        bouton->changeImage(images[r]);
        bouton->changeTexte(textes[r]);
        bouton->cible = scene().find(cibles[r]);
        bouton->fonction = fonctions[r];
        bouton->sound_clic = sound_clic;
        disposePourLeTour(*o, quart_);
    }
    // The language button, on a floor above, shows its flag again.
    scene().offer(&object(), appels::kInitBoutonLangue);
}

// The index counts children without an animation too, so it stays equal to the child's position.
// The album button takes the next number: 5 after five children numbered 0 to 4.
void _menuPrincipal::ouvre() {
    int i = 0;
    for (const auto& enfant : object().children()) {
        if (auto* a = enfant->getComponent<_boutonAnimation>()) a->ouvre_animation(i);
        ++i;
    }
    if (auto* a = componentOf<_boutonAnimation>(boutonAlbum.get())) a->ouvre_animation(i);
}

// Numbers the buttons exactly as ouvre does, so a button gets the same index both ways.
void _menuPrincipal::cache() {
    int i = 0;
    for (const auto& enfant : object().children()) {
        if (auto* a = enfant->getComponent<_boutonAnimation>()) a->cache_animation(i);
        ++i;
    }
    if (auto* a = componentOf<_boutonAnimation>(boutonAlbum.get())) a->cache_animation(i);
}

// Pairs child i with text key i, which holds as long as the children stay in the order they were
// made. Children beyond the end of the table keep their text.
void _menuPrincipal::changeTexte() {
    std::size_t i = 0;
    for (const auto& enfant : object().children()) {
        if (i < textes.size())
            if (auto* b = enfant->getComponent<_bouton>()) {
                b->changeTexte(textes[i]);
                DB::Log(textes[i]);
            }
        ++i;
    }
}

void _menuPrincipal::effectueRotation(int newRotation, float tweenSpeed) {
    quart_ = -newRotation / 90;
    for (const auto& bouton : object().children()) {
        scene().tweens().rotateTo(*bouton, Axes::of({0, 0, float(newRotation)}),
                                  {.duration = tweenSpeed});
        disposePourLeTour(*bouton, quart_);
    }
    if (boutonAlbum)
        scene().tweens().rotateTo(*boutonAlbum.get(), Axes::of({0, 0, float(newRotation)}),
                                  {.duration = tweenSpeed});
}

} // namespace pavo
