#include "app/debug_reset.h"

#include "album/feuille_en_cours.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/prefs.h"
#include "shell/aide.h"

namespace pavo {

PAVO_REGISTER(_DEBUG);

namespace {
constexpr float kProfondeur = 18;               // depth in front of the camera
constexpr Vec3 kDecalageDuCoin{-1.5f, 1.5f, 0}; // from the view's bottom-right corner
} // namespace

const OpTable& _DEBUG::operations() const {
    static const OpTable t = Ops<_DEBUG>()
                                 .op("viderPlayerPrefs", &_DEBUG::viderPlayerPrefs)
                                 .op("viderPlayerPrefsOk", &_DEBUG::viderPlayerPrefsOk)
                                 .op("annule", &_DEBUG::annule)
                                 .table();
    return t;
}

void _DEBUG::start() {
    placeDansLeCoin();
}

void _DEBUG::update() {
    placeDansLeCoin();
}

void _DEBUG::placeDansLeCoin() {
    if (Camera* cam = scene().mainCamera())
        object().setPosition(cam->viewportToWorld({1, 0, kProfondeur}) + kDecalageDuCoin);
}

void _DEBUG::viderPlayerPrefs() {
    // Fixed French, as the rest of this developer control.
    Aide::Fenetre(scene(), "Attention : tous les dessins pris en photo seront supprimés !",
                  &object(), "viderPlayerPrefsOk", "annule");
}

void _DEBUG::viderPlayerPrefsOk() {
    scene().prefs().deleteAll();
    // The shapes stay on screen; they are kept again only once the child changes them.
    if (auto* enCours = scene().componentOn<_feuilleEnCours>(objets::kFeuilleEnCours))
        enCours->oublie();
    Aide::Affiche(scene(), "Dessins enregistrés supprimés.");
}

} // namespace pavo
