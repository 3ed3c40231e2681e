/*
 * Handles a press in up to two passes through the same operation: `action` sends `fonction` when
 * the gate is open, and otherwise hands the gate its own object and name.
 */
#include "gate/bouton_parent.h"

#include "frame/noms_de_la_scene.h"
#include "gate/parental_gate.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {

PAVO_REGISTER(_boutonParent);

const OpTable& _boutonParent::operations() const {
    static const OpTable t = Ops<_boutonParent>().op("action", &_boutonParent::action).table();
    return t;
}

void _boutonParent::fields(FieldVisitor& f) {
    f("cible", cible);
    f("fonction", fonction);
}

void _boutonParent::onPointerUp() {
    action();
}

void _boutonParent::action() {
    auto* gate = scene().componentOn<_parentalGate>(objets::kParentalGate);
    if (!gate) {
        // Without a gate in the scene, what is for parents stays closed.
        Log::warning("_boutonParent: no parental gate, '" + fonction + "' refused");
        return;
    }
    if (!gate->parentGateOpen) {
        // Names `action`, not `fonction`, as the held-back operation, so the second pass finds the
        // gate open and reaches the dispatch below.
        gate->affiche(scene().find(objets::kFenetreApropos), &object(), "action");
        return;
    }
    if (cible) scene().dispatch(*cible.get(), fonction);
}

} // namespace pavo
