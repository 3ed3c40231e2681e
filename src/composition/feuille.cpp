/*
 * Switches the drawing sheet between usable and blocked, setting the click flag and the sheet's
 * position together.
 */
#include "composition/feuille.h"

#include "platform/registry.h"
#include "platform/scene_object.h"

namespace pavo {

PAVO_REGISTER(_feuille);

namespace {
constexpr Vec3 kHorsDeVue{5555, 0, 0}; // where the sheet waits while the about window shows
} // namespace

const OpTable& _feuille::operations() const {
    // Called by name, the argument is an int: 0 keeps the sheet at the origin, 1 moves it away.
    static const OpTable t = Ops<_feuille>()
                                 .op("interditLeClic", &_feuille::interditLeClicParNom)
                                 .op("autoriseLeClic", &_feuille::autoriseLeClic)
                                 .table();
    return t;
}

void _feuille::fields(FieldVisitor& f) {
    f("clicAutoriser", clicAutoriser);
}

void _feuille::interditLeClic(bool disparait) {
    clicAutoriser = false;
    // An absolute position, so repeated calls do not add up.
    object().setPosition(disparait ? kHorsDeVue : Vec3{});
}

void _feuille::autoriseLeClic() {
    clicAutoriser = true;
    object().setPosition({});
}

} // namespace pavo
