#include "sharing/fenetre_partager.h"

#include "composition/feuille.h"
#include "frame/noms_de_la_scene.h"
#include "orientation/orientation_ecran.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"
#include "sharing/avertissement_disque.h"
#include "shell/bouton_principal.h"
#include "shell/fenetre_manager.h"
#include "shell/zone_au_doigt.h"

namespace pavo {

PAVO_REGISTER(_fenetrePartager);

namespace {
constexpr const char* kFond = "FondPourLeClic";
constexpr const char* kBoutonSupprimer = "Bouton_supprimer";
constexpr const char* kBoutonAchat = "Bouton_achat";
} // namespace

const OpTable& _fenetrePartager::operations() const {
    static const OpTable t = Ops<_fenetrePartager>()
                                 .op("cache", &_fenetrePartager::cache)
                                 .op("changeOrientation", &_fenetrePartager::changeOrientation)
                                 .op("afficheBoutons", &_fenetrePartager::afficheBoutons)
                                 .op("click", &_fenetrePartager::click)
                                 .op("afficheSansBoutons", &_fenetrePartager::afficheSansBoutons)
                                 .op("activeLeClic", &_fenetrePartager::activeLeClic)
                                 .op("desactiveLeClic", &_fenetrePartager::desactiveLeClic)
                                 .op("valider", &_fenetrePartager::valider)
                                 .op("achat", &_fenetrePartager::achat)
                                 .op("desactive", &_fenetrePartager::desactive)
                                 .op("screenshotFini", &_fenetrePartager::screenshotFini)
                                 .op("changeLesBoutons", &_fenetrePartager::changeLesBoutons)
                                 .op("positionVisible", &_fenetrePartager::positionVisible)
                                 .table();
    return t;
}

void _fenetrePartager::fields(FieldVisitor& f) {
    f("boutonPrincipal", boutonPrincipal);
    f("tweenSpeed", tweenSpeed);
    f.state("boutons", boutons);
    f.state("apercuSelectionner", apercuSelectionner);
    f.state("boutonsVisibles", boutonsVisibles);
}

void _fenetrePartager::awake() {
    trouveOrientationEcran();
    boutons = object().findChild("Boutons");
    if (boutons) boutons->setActive(false);
    object().setActive(false);
}

void _fenetrePartager::onEnable() {
    desactiveLeClic();
    if (boutons) boutons->setActive(false);
    changeLesBoutons();
    afficheBoutons();
    if (auto* b = componentOf<_boutonPrincipal>(boutonPrincipal.get())) b->cacheTout(&object());
}

// Standing in portrait, the windows shrink to fit across the screen's short side, and the
// strip's buttons with them: each press area then grows back to a fingertip across the
// strip, and the buttons at the row's ends reach outward for what their slot lacks along it.
// The parent's warning of a lost picture stands apart, past the row's end, and sizes its own.
void _fenetrePartager::update() {
    SceneObject* rangee = boutons.get();
    if (!rangee || !rangee->activeInHierarchy()) return;
    auto offert = [](const SceneObject& b) {
        return b.localPosition().x < kHorsDeVue / 2 && !b.getComponent<_avertissementDisque>();
    };
    for (const auto& b : rangee->children()) {
        auto* zone = b->getComponent<BoxCollider>();
        if (!zone || !offert(*b)) continue;
        Voisins v;
        for (const auto& autre : rangee->children()) {
            if (autre == b || !offert(*autre)) continue;
            v.gauche |= autre->localPosition().x < b->localPosition().x;
            v.droite |= autre->localPosition().x > b->localPosition().x;
        }
        ajusteAuDoigt(*zone, {kPasDesBoutons, kPasDesBoutons}, {kPasDesBoutons, 0}, v);
    }
}

void _fenetrePartager::trouveOrientationEcran() {
    if (const Camera* camera = scene().mainCamera())
        orientationEcran = camera->object().getComponent<_orientationEcran>();
}

void _fenetrePartager::cache() {
    Log::info("cache partager");
    // After a reopening the album waits off screen with its previews; closing the picture
    // it offered closes it too, and the previews stay for its next opening.
    if (SceneObject* album = scene().find(objets::kFenetreOuvrir)) album->setActive(false);
    // The sheet refuses the screen's turning while some windows cover it; whatever left it
    // so, the drawing the child returns to must be usable.
    if (auto* feuille = scene().componentOn<_feuille>(objets::kFeuille)) feuille->autoriseLeClic();
    positionCacher(true);
    object().setActive(false);
}

void _fenetrePartager::changeOrientation() {
    // A window made before the camera's manager looks again when the first turn comes.
    if (!orientationEcran) trouveOrientationEcran();
    if (boutonsVisibles)
        positionVisible();
    else
        positionCacher(true);
}

void _fenetrePartager::afficheBoutons() {
    Log::info("fp : affiche");
    boutonsVisibles = true;
    positionCacher(false);
    if (boutons) boutons->setActive(true);
    positionVisible();
    activeLeClic();
}

void _fenetrePartager::click() {
    // Set at the first opening and never cleared: in use a tap on the background closes.
    if (boutonsVisibles)
        afficheSansBoutons();
    else
        afficheBoutons();
}

void _fenetrePartager::afficheSansBoutons() {
    Log::info("fp : cache");
    clicBoutonPrincipal();
}

void _fenetrePartager::activeLeClic() {
    placeFond(0, 0);
}

void _fenetrePartager::desactiveLeClic() {
    placeFond(kHorsDeVue, kHorsDeVue);
}

void _fenetrePartager::valider() {
    clicBoutonPrincipal();
}

void _fenetrePartager::achat() {
    // The about window takes over the main button's hidden state when it opens; this
    // window only steps aside, without the main button's close.
    if (auto* fenetres = scene().componentOn<_fenetreManager>(objets::kFenetres))
        fenetres->apropos(0);
    desactive();
}

void _fenetrePartager::desactive() {
    object().setActive(false);
}

void _fenetrePartager::changeLesBoutons() {
    const bool apercu = bool(apercuSelectionner);
    placeBouton(kBoutonSupprimer, apercu ? kXSlotEchange : kHorsDeVue, apercu ? 0 : kHorsDeVue);
    placeBouton(kBoutonAchat, apercu ? kHorsDeVue : kXSlotEchange, apercu ? kHorsDeVue : 0);
}

void _fenetrePartager::positionVisible() {
    placeBoutons(positionBasSelonRotation(), true);
}

void _fenetrePartager::positionCacher(bool tween) {
    placeBoutons(positionBasSelonRotation() - kDecalageCacher, tween);
}

float _fenetrePartager::positionBasSelonRotation() const {
    const _orientationEcran* o = orientationEcran.get();
    const Camera* camera = scene().mainCamera();
    if (!o || !camera) return 0;
    // The screen's bottom edge: in portrait it is a side of the fixed landscape display.
    const Vec3 coin = camera->viewportToWorld({0, 0, 0});
    if (o->orientation == "Portrait" || o->orientation == "PortraitUpsideDown") return coin.x - 2;
    return coin.y - 1;
}

void _fenetrePartager::placeBoutons(float y, bool tween) {
    SceneObject* b = boutons.get();
    if (!b) return;
    if (tween) {
        scene().tweens().moveTo(*b, Axes::xy(kXBoutons, y),
                                {.duration = tweenSpeed, .space = Space::Local});
        return;
    }
    // At once means for good: a slide still running would carry the strip back.
    scene().tweens().stop(*b, TweenKind::Move);
    Vec3 p = b->localPosition();
    b->setLocalPosition({kXBoutons, y, p.z});
}

void _fenetrePartager::placeFond(float x, float y) {
    SceneObject* fond = object().findChild(kFond);
    if (!fond) return;
    // Only across the screen: the catcher's depth, set in the scene, keeps it in front of
    // the sheet's shapes and behind the strip's buttons.
    fond->setPosition({x, y, fond->position().z});
}

void _fenetrePartager::placeBouton(const char* nom, float x, float y) {
    SceneObject* b = boutons ? boutons->findChild(nom) : nullptr;
    if (b) b->setLocalPosition({x, y, b->localPosition().z});
}

void _fenetrePartager::clicBoutonPrincipal() {
    if (auto* b = componentOf<_boutonPrincipal>(boutonPrincipal.get())) b->clic();
}

} // namespace pavo
