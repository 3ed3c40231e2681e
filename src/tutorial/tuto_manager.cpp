#include "tutorial/tuto_manager.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"
#include "shell/aide.h"
#include "shell/bouton.h"

namespace pavo {

PAVO_REGISTER(_tutoManager);

namespace {
constexpr float kEnvolBouton = 1.8f;             // seconds the start button takes to fly away
constexpr float kAttentePasser = 1;              // seconds before the skip button comes
constexpr Vec2 kPlaceEcranPrendre{-5.5f, -1.1f}; // the "take" screen, beside the palette
} // namespace

const OpTable& _tutoManager::operations() const {
    static const OpTable t =
        Ops<_tutoManager>()
            .op("retireFormeDuMenu", &_tutoManager::retireFormeDuMenu)
            .op("commenceDrag", &_tutoManager::commenceDrag)
            .op("tourneUneForme", &_tutoManager::tourneUneForme)
            .op("deposeForme", &_tutoManager::deposeForme)
            .op("changeCouleur", &_tutoManager::changeCouleur)
            .op("changeOrientation", &_tutoManager::changeOrientation)
            .op("demarreDecompteBouton", &_tutoManager::demarreDecompteBouton)
            .op("effacerBoutonCommencer", &_tutoManager::effacerBoutonCommencer)
            .op("effacerBoutonCommencer_direct", &_tutoManager::effacerBoutonCommencer_direct)
            .op("affiche", &_tutoManager::affiche)
            .op("cache", &_tutoManager::cache)
            .op("recommenceDuDebut", &_tutoManager::recommenceDuDebut)
            .op("afficheBoutonPasser", &_tutoManager::afficheBoutonPasser)
            .op("afficheBoutonCommencer", &_tutoManager::afficheBoutonCommencer)
            .op("bouton_passer", &_tutoManager::bouton_passer)
            .table();
    return t;
}

void _tutoManager::fields(FieldVisitor& f) {
    f.state("NombreDeScreen", NombreDeScreen);
    f("delayBetweenScreens", delayBetweenScreens);
    f.state("step", step);
    f.state("time", time);
    f.state("formeTourne", formeTourne);
    f.state("formeDepose", formeDepose);
    f.state("couleurChange", couleurChange);
    f("boutonCommencer", boutonCommencer);
    f.state("boutonCommencerActif", boutonCommencerActif);
    f("secondeAvantDeRetirerLeBoutonCommencer", secondeAvantDeRetirerLeBoutonCommencer);
    f.state("actif", actif);
    f("boutonPasser", boutonPasser);
}

void _tutoManager::awake() {
    object().setPosition({0, 0, 0});
}

void _tutoManager::start() {
    tutoScreens.clear();
    for (int n = 0; n < NombreDeScreen; ++n) {
        SceneObject* e = object().findChild("Tuto_" + std::to_string(n));
        tutoScreens.emplace_back(e);
        if (e) e->setActive(false);
    }
    step = kEteint;
    cache();
    if (boutonCommencer) boutonCommencer->setActive(false);
}

void _tutoManager::update() {
    if (!actif) return;
    ++time;
    switch (step) {
    case 0:
        // The first screen comes after half the usual wait.
        if (time == delayBetweenScreens / 2) {
            time = 0;
            step = 1;
            affiche();
        }
        break;
    case 2:
    case 4:
    case 6:
    case 8:
        attendEcranSuivant();
        break;
    case 10:
    case 11:
        termine();
        break;
    default:
        break;
    }
}

void _tutoManager::termine() {
    if (step == 10 && time == delayBetweenScreens) {
        Aide::AfficheTrad(scene(), "tuto_end");
        time = 0;
        step = 11;
        // Nothing is left to skip.
        if (boutonPasser) boutonPasser->setActive(false);
    } else if (step == 11 && time == 3 * delayBetweenScreens) {
        // The count goes on from "well done", so the hint about the menu comes after it.
        Aide::AfficheTrad(scene(), "tuto_menu");
        step = 12;
    }
}

void _tutoManager::attendEcranSuivant() {
    if (time != delayBetweenScreens) return;
    time = 0;
    ++step;
    affiche();
}

void _tutoManager::retireFormeDuMenu() {
    if (step != 0 && step != 1) return;
    time = 0;
    step = 2;
    quitteEcran(0);
}

void _tutoManager::commenceDrag() {
    if (step == 3) {
        time = 0;
        quitteEcran(1);
        step = 2;
    } else if (step == 7) {
        time = 0;
        quitteEcran(3);
        step = 6;
    }
}

void _tutoManager::tourneUneForme() {
    if (step != 2 && step != 3) return;
    time = 0;
    ++formeTourne;
    quitteEcran(1);
    step = formeTourne == 1 ? 4 : 2;
}

void _tutoManager::deposeForme() {
    if (step != 5) return;
    if (formeDepose++ != 0) return; // later releases are counted and change nothing
    quitteEcran(2);
    time = 0;
    step = 6;
}

void _tutoManager::changeCouleur() {
    if (step != 6 && step != 7) return;
    time = 0;
    ++couleurChange;
    quitteEcran(3);
    step = couleurChange == 1 ? 8 : 6;
}

void _tutoManager::changeOrientation() {
    if (step != 8 && step != 9) return;
    time = 0;
    // The tablet's message stays until the closing one replaces it.
    cacheEcran(4);
    step = 10;
}

void _tutoManager::demarreDecompteBouton() {
    boutonCommencerActif = true;
    if (SceneObject* b = boutonCommencer.get()) b->setActive(true);
    invoke("effacerBoutonCommencer", float(secondeAvantDeRetirerLeBoutonCommencer));
}

void _tutoManager::effacerBoutonCommencer() {
    // The countdown is never cancelled, so this also runs on a button already gone.
    boutonCommencerActif = false;
    SceneObject* b = boutonCommencer.get();
    if (!b) return;
    // The flying button must stop answering presses.
    if (auto* bouton = b->getComponent<_bouton>()) b->removeComponent(bouton);
    if (SceneObject* texte = b->findChild("Texte")) texte->setActive(false);
    Tweens& tw = scene().tweens();
    tw.moveTo(*b, {.x = -10.f},
              {.duration = kEnvolBouton,
               .onComplete = "effacerBoutonCommencer_direct",
               .completeTarget = &object()});
    tw.rotateTo(*b, 180.f, {.duration = kEnvolBouton});
    tw.scaleTo(*b, Axes::xy(0, 0), {.duration = kEnvolBouton});
}

void _tutoManager::effacerBoutonCommencer_direct() {
    boutonCommencerActif = false;
    if (SceneObject* b = boutonCommencer.get()) b->setActive(false);
}

void _tutoManager::affiche() {
    Log::info("affiche tuto");
    actif = true;
    switch (step) {
    case 0:
        time = 0;
        break;
    case 1:
        // Placed before it shows, so that its hand starts from where it belongs.
        // Its depth stays the scene's: in front of the palette its hand starts over.
        if (SceneObject* e = ecran(0))
            e->setPosition({kPlaceEcranPrendre.x, kPlaceEcranPrendre.y, e->position().z});
        montreEcran(0, "tuto_take");
        invoke("afficheBoutonPasser", kAttentePasser);
        break;
    case 3:
        montreEcran(1, "tuto_tap");
        break;
    case 5:
        montreEcran(2, "tuto_side");
        break;
    case 7:
        montreEcran(3, "tuto_color");
        break;
    case 9:
        montreEcran(4, "tuto_tablet");
        break;
    default:
        break;
    }
    // The skip button, hidden with everything while the menu was open, comes back with the
    // screens it belongs to; the first screen brings it a second late.
    if (boutonPasser && step >= 2 && step <= 10) boutonPasser->setActive(true);
    if (SceneObject* b = boutonCommencer.get(); b && boutonCommencerActif) {
        b->setActive(true);
        b->setLocalScale({0, 0, 0});
        scene().tweens().scaleTo(*b, Axes::xy(1.3f, 1.3f), {.duration = 0.3f, .delay = 0.6f});
    }
}

void _tutoManager::cache() {
    actif = false;
    for (int n = 0; n < NombreDeScreen; ++n)
        cacheEcran(n);
    // Once: each hiding slides the message further out of the view.
    Aide::Cache(scene());
    if (boutonPasser) boutonPasser->setActive(false);
    if (boutonCommencer) boutonCommencer->setActive(false);
}

void _tutoManager::recommenceDuDebut() {
    time = 0;
    step = 0;
    actif = true;
    formeTourne = formeDepose = couleurChange = 0;
    if (boutonPasser) boutonPasser->setActive(false);
    effacerBoutonCommencer_direct();
}

void _tutoManager::afficheBoutonPasser() {
    // The menu may have opened within the second since the first screen: the button
    // would then come over the menu, and the next affiche brings it back anyway.
    if (boutonPasser && actif) boutonPasser->setActive(true);
}

void _tutoManager::bouton_passer() {
    step = kEteint;
    cache();
}

SceneObject* _tutoManager::ecran(int n) const {
    return n >= 0 && std::size_t(n) < tutoScreens.size() ? tutoScreens[std::size_t(n)].get()
                                                         : nullptr;
}

void _tutoManager::montreEcran(int n, const char* cle) {
    if (SceneObject* e = ecran(n)) e->setActive(true);
    Aide::AfficheTrad(scene(), cle);
}

void _tutoManager::cacheEcran(int n) {
    if (SceneObject* e = ecran(n)) e->setActive(false);
}

void _tutoManager::quitteEcran(int n) {
    cacheEcran(n);
    Aide::Cache(scene());
}

} // namespace pavo
