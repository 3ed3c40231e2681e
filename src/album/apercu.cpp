/*
 * Turns a tap on an album preview into the album's current selection. A release goes through
 * onPointerUp to selectionne, which records this object in the parent's album component, deselects
 * the sibling previews and only then dispatches "charger" to the parent, whose handler reads that
 * record to learn which picture to rebuild. The selected flag lives in each preview, so the
 * siblings are walked to clear the previous one.
 */
#include "album/apercu.h"

#include "album/fenetre_ouvrir.h"
#include "album/scrolleur_apercu.h"
#include "app/noms_de_la_scene.h"
#include "platform/collider.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"
#include "platform/tween.h"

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

void _apercu::onPointerUp() {
    // The pointer events come before the scroller's frame, so a release that ends a drag
    // still finds the drag under way here.
    const _scrolleurApercu* s = scrolleurApercu.get();
    // A preview already selected ignores further taps, so its picture is not rebuilt again until
    // another selection clears the flag. Without a scroller no drag can be known, and a release
    // counts as a tap.
    if ((s && s->dragEnCours) || selectionner) return;
    selectionne();
}

void _apercu::selectionne() {
    if (_fenetreOuvrir* album = fenetreOuvrir.get()) album->apercuSelectionner = &object();
    deselectionneLesAutres();
    selectionner = true;
    if (SceneObject* parent = object().parent()) scene().dispatch(*parent, "charger");
}

void _apercu::deselectionne() {
    // A preview that was not selected starts no tween, so among ten siblings only the one losing
    // the selection animates.
    if (!selectionner) return;
    selectionner = false;
    if (auto* box = object().getComponent<BoxCollider>()) box->setEnabled(true);
    if (SceneObject* fond = object().findChild(objets::kFond))
        scene().tweens().colorTo(*fond, Channels::of(couleurNormal), {.duration = colorTweenSpeed});
}

void _apercu::deselectionneLesAutres() {
    SceneObject* parent = object().parent();
    if (!parent) return;
    for (const auto& enfant : parent->children())
        if (auto* a = enfant->getComponent<_apercu>(); a && a != this) a->deselectionne();
}

} // namespace pavo
