/*
 * Turns a press and release on a preview card into a selection and hands it to the album on the
 * parent object. The press stores its place and time, and the release is judged against them, then
 * against the scroller's drag and the current selection. Selecting records this card in the album,
 * deselects the sibling previews, and dispatches "charger" on the parent. The start must run
 * first, since it finds the album and scroller there.
 */
#include "album/apercu.h"

#include <cmath>

#include "album/fenetre_ouvrir.h"
#include "album/scrolleur_apercu.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/clock.h"
#include "platform/engine/collider.h"
#include "platform/engine/input.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween.h"

namespace pavo {

PAVO_REGISTER(_apercu);

const OpTable& _apercu::operations() const {
    static const OpTable t = Ops<_apercu>()
                                 .op("selectionne", &_apercu::selectionne)
                                 .op("deselectionne", &_apercu::deselectionne)
                                 .op("deselectionneLesAutres", &_apercu::deselectionneLesAutres)
                                 .table();
    return t;
}

void _apercu::fields(FieldVisitor& f) {
    f("couleurNormal", couleurNormal);
    f("colorTweenSpeed", colorTweenSpeed);
    f("dureeDUneTape", dureeDUneTape);
    f("distanceDUneTape", distanceDUneTape);
    f.state("formesString", formesString);
    f.state("numero", numero);
    f.state("selectionner", selectionner);
}

void _apercu::start() {
    SceneObject* parent = object().parent();
    fenetreOuvrir = componentOf<_fenetreOuvrir>(parent);
    scrolleurApercu = componentOf<_scrolleurApercu>(parent);
    if (SceneObject* fond = object().findChild(objets::kFond))
        if (auto* sprite = fond->getComponent<Sprite>()) sprite->color = couleurNormal;
}

void _apercu::onPointerDown() {
    pression_ = scene().input().pointer;
    tempsPression_ = scene().clock().time;
    presse_ = true;
}

void _apercu::onPointerUp() {
    // The pointer events come before the scroller's frame, so a release that ends a drag
    // still finds the drag under way here. The card judges the tap itself as well: the
    // scroller may not be following the finger (off screen, or a list not yet begun), and
    // a finger that slid here or rested on the card meant no opening.
    const _scrolleurApercu* s = scrolleurApercu.get();
    // Judged before `presse_` is cleared, because the test reads that flag; clearing it first
    // would refuse every tap.
    const bool tape = estUneTape();
    presse_ = false;
    // An already selected preview ignores taps until it is deselected, so one selection sends one
    // "charger".
    if ((s && s->dragEnCours) || selectionner || !tape) return;
    selectionne();
}

bool _apercu::estUneTape() const {
    if (!presse_ || !scene().clock().elapsedLessThan(tempsPression_, dureeDUneTape)) return false;
    const Camera* cam = scene().mainCamera();
    // Without a camera the distance cannot be measured, so the time alone decides.
    if (!cam) return true;
    const Vec2 ici = scene().input().pointer;
    // Both points are converted to world units, the unit of the limit. With the default 0.3, a
    // move of 0.1 by 0.2 (about 0.22) is still a tap; 0.3 by 0.1 (about 0.32) is not.
    const Vec3 a = cam->screenToWorld({pression_.x, pression_.y, 0});
    const Vec3 b = cam->screenToWorld({ici.x, ici.y, 0});
    return std::hypot(b.x - a.x, b.y - a.y) <= distanceDUneTape;
}

void _apercu::selectionne() {
    // Set before the dispatch below, since the reopening reads the shapes through this reference.
    if (_fenetreOuvrir* album = fenetreOuvrir.get()) album->apercuSelectionner = &object();
    deselectionneLesAutres();
    selectionner = true;
    if (SceneObject* parent = object().parent()) scene().dispatch(*parent, "charger");
}

void _apercu::deselectionne() {
    if (!selectionner) return;
    selectionner = false;
    if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(true);
    if (SceneObject* fond = object().findChild(objets::kFond))
        scene().tweens().colorTo(*fond, Channels::of(couleurNormal), {.duration = colorTweenSpeed});
}

void _apercu::deselectionneLesAutres() {
    SceneObject* parent = object().parent();
    if (!parent) return;
    // Children without a preview component are skipped.
    for (const auto& enfant : parent->children())
        if (auto* a = enfant->getComponent<_apercu>(); a && a != this) a->deselectionne();
}

} // namespace pavo
