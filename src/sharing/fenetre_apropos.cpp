#include "sharing/fenetre_apropos.h"

#include <algorithm>
#include <string>

#include "composition/feuille.h"
#include "frame/noms_de_la_scene.h"
#include "orientation/orientation_ecran.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"
#include "shell/bouton.h"
#include "shell/bouton_principal.h"
#include "translation/voix.h"

namespace pavo {

PAVO_REGISTER(_fenetreApropos);

namespace {
// Half the window's height, local units, and a margin.
constexpr float kDemiHauteur = 6;
// Seconds from the rating page's opening to its voice: as long as the slide, and a little.
constexpr float kDelaiDeLaVoix = 0.3f;

// Out-of-range pages go to the nearest end: -1 gives 0 and 7 gives 4.
int pageValide(int page) {
    return std::clamp(page, 0, _fenetreApropos::kNombreDePages - 1);
}

} // namespace

const OpTable& _fenetreApropos::operations() const {
    static const OpTable t = Ops<_fenetreApropos>()
                                 .op("ouvre", &_fenetreApropos::ouvre)
                                 .op("page1", &_fenetreApropos::page1)
                                 .op("page2", &_fenetreApropos::page2)
                                 .op("page3", &_fenetreApropos::page3)
                                 .op("page4", &_fenetreApropos::page4)
                                 .op("page5", &_fenetreApropos::page5)
                                 .op("pagePrecedente", &_fenetreApropos::pagePrecedente)
                                 .op("retour", &_fenetreApropos::retour)
                                 .op("cache", &_fenetreApropos::cache)
                                 .op("affiche", &_fenetreApropos::affiche)
                                 .op("afficherPage", &_fenetreApropos::afficherPage)
                                 .op("desactive", &_fenetreApropos::desactive)
                                 .table();
    return t;
}

void _fenetreApropos::fields(FieldVisitor& f) {
    f("tweenSpeed", tweenSpeed);
    f.state("pageEnCours", pageEnCours);
    f.state("pages", pages);
    f.state("parentalGate", parentalGate);
}

void _fenetreApropos::start() {
    parentalGate = scene().find(objets::kParentalGate);
    pages = object().findChild("Pages");
    feuille = scene().componentOn<_feuille>(objets::kFeuille);
    // Comes last because `cache` uses the sheet link taken just above.
    cache();
}

void _fenetreApropos::onViewChanged() {
    // Open (or opening), the window belongs at local (0, 0), which no view moves.
    if (ouverte) return;
    // A closing slide still running aims at the parked place of the old view and would carry the
    // window back there.
    scene().tweens().stop(object(), TweenKind::Move);
    object().setLocalPosition({0, yCache(), object().localPosition().z});
}

float _fenetreApropos::yCache() const {
    const Camera* camera = scene().mainCamera();
    if (!camera) return kYCache;
    // The windows container may be shrunk (a portrait interface) and turned: park beyond
    // the view's largest half-extent at the smallest scale, plus the window's own half.
    const Vec2 half = camera->halfView();
    const float echelle = std::min(_orientationEcran::echelleDesFenetres(*camera, 0),
                                   _orientationEcran::echelleDesFenetres(*camera, 1));
    // Dividing by the smaller scale gives the longer distance. With half-extents 16 × 9 and a
    // scale of 0.5, 16 / 0.5 + 6 = 38, so the window parks at -38; at scale 1 the sum is 22,
    // giving -22. A smaller view keeps -20.
    return std::min(kYCache, -(std::max(half.x, half.y) / echelle + kDemiHauteur));
}

void _fenetreApropos::ouvre(int page) {
    page = pageValide(page);
    affiche();
    pageEnCours = page;
    // The strip starts each opening from the first page and slides to the one asked for.
    if (pages)
        scene().tweens().moveTo(*pages.get(), {.x = 0}, {.duration = 0, .space = Space::Local});
    // Tab names count from 1: page 2 lights "Boutons/BoutonPage3", while pages 3 and 4 have no tab
    // to light.
    if (page < kNombreDOnglets) {
        std::string onglet = "Boutons/BoutonPage" + std::to_string(page + 1);
        SceneObject* o = object().findChild(onglet);
        if (_bouton* b = o ? o->getComponent<_bouton>() : nullptr) b->apparenceActif();
    }
    afficherPage(page);
}

void _fenetreApropos::affiche() {
    if (feuille) feuille->interditLeClic(true);
    // Set before the slide starts, so a view change halfway leaves the window on its way to 0.
    ouverte = true;
    deplaceFenetre(0);
    boutonPrincipal = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal);
    if (boutonPrincipal) boutonPrincipal->cacheTout(&object());
}

void _fenetreApropos::afficherPage(int numero) {
    numero = pageValide(numero);
    pageEnCours = numero;
    if (pages)
        scene().tweens().moveTo(*pages.get(), {.x = -kLargeurPage * float(numero)},
                                {.duration = tweenSpeed, .space = Space::Local});
    Log::info("afficherPage " + std::to_string(numero));
    if (SceneObject* onglets = object().findChild("Boutons"))
        onglets->setActive(numero < kNombreDOnglets);
    // Its text is for a parent; a child alone before it hears how to get back to drawing,
    // once the page has slid in.
    if (numero == kPageNoter) Voix::dit(scene(), kVoixNoter, kDelaiDeLaVoix);
}

void _fenetreApropos::cache() {
    // Cleared before the slide, so a view change during closing parks the window at once for the
    // new view.
    ouverte = false;
    deplaceFenetre(yCache());
    if (feuille) feuille->autoriseLeClic();
}

void _fenetreApropos::retour() {
    // The window is already leaving and the sheet accepts clicks again before the main button is
    // clicked, so closing works even when no main button is found.
    cache();
    boutonPrincipal = scene().componentOn<_boutonPrincipal>(objets::kBoutonPrincipal);
    if (boutonPrincipal) boutonPrincipal->clic();
}

void _fenetreApropos::deplaceFenetre(float y) {
    scene().tweens().moveTo(object(), Axes::xy(0, y),
                            {.duration = tweenSpeed, .space = Space::Local});
}

} // namespace pavo
