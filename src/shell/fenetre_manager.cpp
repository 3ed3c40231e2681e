#include "shell/fenetre_manager.h"

#include "composition/forme_menu.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "shell/aide.h"
#include "shell/bouton_principal.h"

namespace pavo {

PAVO_REGISTER(_fenetreManager);

namespace {

/// Whether a component of `o` answers `op`. The windows the manager opens (save, album,
/// about, profiles, sharing) stand on floors above the shell: it reaches them by name, and
/// a missing one must not write dispatch errors.
bool repond(const SceneObject& o, std::string_view op) {
    for (const auto& c : o.components())
        if (c->operations().find(op)) return true;
    return false;
}

// Null when the scene has no main camera; envoyer tests for that before it dispatches.
SceneObject* objetCamera(const Scene& scene) {
    Camera* camera = scene.mainCamera();
    return camera ? &camera->object() : nullptr;
}

} // namespace

const OpTable& _fenetreManager::operations() const {
    // Built on the first call and shared by every instance, since it holds member pointers and no
    // object state.
    static const OpTable t = Ops<_fenetreManager>()
                                 .op("enregistrer", &_fenetreManager::enregistrer)
                                 .op("envoyer", &_fenetreManager::envoyer)
                                 .op("joueur", &_fenetreManager::joueur)
                                 .op("apropos", &_fenetreManager::apropos)
                                 .op("aide", &_fenetreManager::aide)
                                 .op("emplacement", &_fenetreManager::emplacement)
                                 .op("album", &_fenetreManager::album)
                                 .table();
    return t;
}

void _fenetreManager::fields(FieldVisitor& f) {
    f("fenetreJoueur", fenetreJoueur);
    f("fenetreApropos", fenetreApropos);
    f("tutoManager", tutoManager);
    f("fenetreEnregistrer", fenetreEnregistrer);
    f("fenetreOuvrir", fenetreOuvrir);
}

void _fenetreManager::enregistrer() {
    SceneObject* feuille = scene().find(objets::kFeuille);
    SceneObject* formes = feuille ? feuille->findChild(objets::kFormes) : nullptr;
    if (!formes || formes->children().empty()) {
        refuse("photo_not_enough");
        return;
    }
    scene().offer(objetCamera(scene()), appels::kEnregistre);
}

// Judges by the palette's references, not by the sheet's children: one set reference is enough, so
// unset, set, unset passes. Without a palette the request is refused.
void _fenetreManager::envoyer() {
    _formeMenu* palette = scene().componentOn<_formeMenu>(objets::kMenuForme);
    bool placee = false;
    if (palette)
        for (const ObjectRef& f : palette->formes)
            placee = placee || bool(f);
    if (!placee) {
        refuse("send_no_image");
        return;
    }
    SceneObject* camera = objetCamera(scene());
    if (camera && repond(*camera, "partager")) scene().dispatch(*camera, "partager");
}

void _fenetreManager::joueur() {
    if (!fenetreJoueur) return;
    // Opened from the about window's page for parents: one window at a time.
    if (fenetreApropos && fenetreApropos->activeSelf())
        scene().offer(fenetreApropos.get(), appels::kCache);
    fenetreJoueur->setActive(true);
    if (repond(*fenetreJoueur.get(), "ouvre")) scene().dispatch(*fenetreJoueur.get(), "ouvre");
}

void _fenetreManager::apropos(int page) {
    if (!fenetreApropos) return;
    fenetreApropos->setActive(true);
    scene().offer(fenetreApropos.get(), appels::kOuvre, page);
}

void _fenetreManager::aide() {
    clicBoutonPrincipal();
    scene().offer(tutoManager.get(), appels::kRecommenceDuDebut);
}

void _fenetreManager::emplacement() {
    if (!fenetreEnregistrer) return;
    // One window at a time: the main button closes only the last one opened.
    scene().offer(fenetreApropos.get(), appels::kCache);
    fenetreEnregistrer->setActive(true);
    scene().offer(fenetreEnregistrer.get(), appels::kOuvre);
}

void _fenetreManager::album() {
    if (!fenetreOuvrir || !repond(*fenetreOuvrir.get(), "ouvre")) return;
    fenetreOuvrir->setActive(true);
    scene().offer(fenetreOuvrir.get(), appels::kOuvre, 0);
    // Empty, the album closed at once with its message: the menu goes as well.
    auto* bouton = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal);
    if (!fenetreOuvrir->activeSelf() && bouton && !bouton->tout_est_cacher) clicBoutonPrincipal();
}

void _fenetreManager::clicBoutonPrincipal() {
    if (auto* bouton = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal))
        bouton->clic();
}

// Takes a translation key, not the text to show.
void _fenetreManager::refuse(const char* cle) {
    Aide::AfficheTrad(scene(), cle);
    clicBoutonPrincipal();
}

} // namespace pavo
