#include "tutorial/tuto_manager.h"

#include <string>

#include "platform/registry.h"
#include "platform/scene_object.h"

namespace pavo {

PAVO_REGISTER(_tutoManager);

const OpTable& _tutoManager::operations() const {
    static const OpTable t = Ops<_tutoManager>()
                                 .op("retireFormeDuMenu", &_tutoManager::retireFormeDuMenu)
                                 .op("commenceDrag", &_tutoManager::commenceDrag)
                                 .op("tourneUneForme", &_tutoManager::tourneUneForme)
                                 .op("deposeForme", &_tutoManager::deposeForme)
                                 .op("changeCouleur", &_tutoManager::changeCouleur)
                                 .op("changeOrientation", &_tutoManager::changeOrientation)
                                 .table();
    return t;
}

void _tutoManager::fields(FieldVisitor& f) {
    f.state("NombreDeScreen", NombreDeScreen);
    f.state("step", step);
    f.state("time", time);
    f.state("formeTourne", formeTourne);
    f.state("formeDepose", formeDepose);
    f.state("couleurChange", couleurChange);
}

void _tutoManager::retireFormeDuMenu() {
    if (step != 0 && step != 1) return;
    time = 0;
    step = 2;
    cacheEcran(0);
}

void _tutoManager::commenceDrag() {
    if (step == 3) {
        time = 0;
        cacheEcran(1);
        step = 2;
    } else if (step == 7) {
        time = 0;
        cacheEcran(3);
        step = 6;
    }
}

void _tutoManager::tourneUneForme() {
    if (step != 2 && step != 3) return;
    time = 0;
    ++formeTourne;
    cacheEcran(1);
    step = formeTourne == 1 ? 4 : 2;
}

void _tutoManager::deposeForme() {
    if (step != 5) return;
    if (formeDepose++ != 0) return; // later releases are counted and change nothing
    cacheEcran(2);
    time = 0;
    step = 6;
}

void _tutoManager::changeCouleur() {
    if (step != 6 && step != 7) return;
    time = 0;
    ++couleurChange;
    cacheEcran(3);
    step = couleurChange == 1 ? 8 : 6;
}

void _tutoManager::changeOrientation() {
    if (step != 8 && step != 9) return;
    time = 0;
    cacheEcran(4);
    step = 10;
}

void _tutoManager::cacheEcran(int n) {
    if (SceneObject* ecran = object().findChild("Tuto_" + std::to_string(n)))
        ecran->setActive(false);
}

} // namespace pavo
