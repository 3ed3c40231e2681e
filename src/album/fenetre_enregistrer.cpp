/*
 * Slides a panel up from below the view and back down, and fills its label with the places where
 * data and photos are kept. Both slides are tweens on the panel's own object, and the closing one
 * ends by calling an operation by name to switch that object off. Sheet clicks are held while the
 * panel is up and given back as it closes.
 */
#include "album/fenetre_enregistrer.h"

#include "album/enregistrer.h"
#include "composition/feuille.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/services.h"
#include "platform/engine/text_label.h"
#include "platform/engine/tween.h"
#include "shell/bouton_principal.h"
#include "translation/trad_manager.h"

namespace pavo {

PAVO_REGISTER(_fenetreEnregistrer);

const OpTable& _fenetreEnregistrer::operations() const {
    // `cache` reaches "desactive" through this name, so the two strings must stay the same.
    static const OpTable t = Ops<_fenetreEnregistrer>()
                                 .op("ouvre", &_fenetreEnregistrer::ouvre)
                                 .op("affiche", &_fenetreEnregistrer::affiche)
                                 .op("cache", &_fenetreEnregistrer::cache)
                                 .op("desactive", &_fenetreEnregistrer::desactive)
                                 .op("screenshotFini", &_fenetreEnregistrer::screenshotFini)
                                 .table();
    return t;
}

void _fenetreEnregistrer::fields(FieldVisitor& f) {
    f("tweenSpeed", tweenSpeed);
}

void _fenetreEnregistrer::start() {
    feuille = scene().componentOn<_feuille>(objets::kFeuille);
    boutonPrincipal = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal);
    // Comes after the lookups because closing also uses the sheet.
    cache();
}

void _fenetreEnregistrer::ouvre() {
    affiche();
    if (boutonPrincipal) boutonPrincipal->cacheTout(&object());
}

void _fenetreEnregistrer::affiche() {
    // Rebuilt at each opening; without the child or its label the window still slides up.
    if (SceneObject* t = object().findChild("Nom/Texte"))
        if (auto* label = t->getComponent<TextLabel>()) label->text = texte();
    const Camera* camera = scene().mainCamera();
    // With no camera the bottom counts as -5, so the panel stops at y = -5 + 2.8 = -2.2.
    const float bas = camera ? camera->viewportToWorld({0.5f, 0, 15}).y : -5;
    scene().tweens().moveTo(object(), Axes::xy(0, bas + kHauteurOuverte),
                            {.duration = tweenSpeed, .space = Space::Local});
    if (feuille) feuille->interditLeClic(false);
}

void _fenetreEnregistrer::cache() {
    scene().tweens().moveTo(
        object(), Axes::xy(0, kYCache),
        {.duration = tweenSpeed, .space = Space::Local, .onComplete = "desactive"});
    // Clicks come back as the slide starts, not when it ends.
    if (feuille) feuille->autoriseLeClic();
}

void _fenetreEnregistrer::desactive() {
    object().setActive(false);
}

std::string _fenetreEnregistrer::texte() const {
    const Folders* dossiers = scene().services().folders;
    if (!dossiers) return {};
    std::string t =
        TradManager::GetTrad(scene(), "emplacement_donnees") + " " + dossiers->persistentData();
    // A parent at a computer looks for the photos in its pictures folder, not in the
    // app's own data.
    const std::string images = dossiers->pictures();
    // With "/home/a/Images" the second line ends in "/home/a/Images/Dessins_Pavo", the album name
    // the save itself uses.
    if (!images.empty())
        t += "\n" + TradManager::GetTrad(scene(), "emplacement_photos") + " " + images + "/" +
             std::string(_enregistrer::kAlbum);
    return t;
}

} // namespace pavo
