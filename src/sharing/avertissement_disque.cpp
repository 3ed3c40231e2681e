/*
 * Shows or hides the warning by moving it between its scene place and a far point, leaving the
 * object active. `signale` only stores the flag; `onEnable` reads it through `doitSeMontrer` and
 * sets the position, so the flag must be set before the object is enabled. A press runs
 * `explique`, which shows its message only after the gate test succeeds.
 */
#include "sharing/avertissement_disque.h"

#include "frame/noms_de_la_scene.h"
#include "gate/parental_gate.h"
#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "sharing/fenetre_partager.h"
#include "sharing/partage.h"
#include "shell/aide.h"
#include "shell/zone_au_doigt.h"

namespace pavo {

PAVO_REGISTER(_avertissementDisque);

const OpTable& _avertissementDisque::operations() const {
    // `explique` hands this same name to the gate test, so the two strings must change together.
    static const OpTable t =
        Ops<_avertissementDisque>().op("explique", &_avertissementDisque::explique).table();
    return t;
}

void _avertissementDisque::fields(FieldVisitor& f) {
    f.state("dessinPerdu", dessinPerdu);
}

void _avertissementDisque::awake() {
    // The place must be read before the move below, or the far point would become the place to
    // return to.
    place_ = object().localPosition();
    if (auto* zone = object().getComponent<BoxCollider>()) zone_ = zone->size;
    object().setLocalPosition({kHorsDeVue, kHorsDeVue, place_.z});
}

void _avertissementDisque::start() {
    parentalGate = scene().componentOn<_parentalGate>(objets::kParentalGate);
}

void _avertissementDisque::onEnable() {
    const bool montre = doitSeMontrer();
    object().setLocalPosition(montre ? place_ : Vec3{kHorsDeVue, kHorsDeVue, place_.z});
}

void _avertissementDisque::update() {
    if (auto* zone = object().getComponent<BoxCollider>())
        ajusteAuDoigt(*zone, zone_, {}, {}, kZoneAuDoigtAdulte);
}

void _avertissementDisque::signale(bool perdu) {
    dessinPerdu = perdu;
    if (perdu) Log::warning("avertissement : le dessin n'a pas pu etre enregistre");
}

void _avertissementDisque::explique() {
    // The message is for an adult, like everything that is not the drawing itself.
    if (!testeLePortailParental(*this, parentalGate.get(), "explique")) return;
    Aide::AfficheTrad(scene(), kExplication);
}

// A reopened picture is one the album holds: nothing was lost.
bool _avertissementDisque::doitSeMontrer() const {
    // With a loss noted, the nearest ancestor holding a `_fenetrePartager` decides; with none, the
    // warning shows.
    if (!dessinPerdu) return false;
    for (SceneObject* o = object().parent(); o; o = o->parent())
        if (auto* fp = o->getComponent<_fenetrePartager>()) return !fp->apercuSelectionner;
    return true;
}

} // namespace pavo
