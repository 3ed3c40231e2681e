#include "composition/forme_mouse_manager.h"

#include "composition/dessin_de_forme.h"
#include "composition/forme.h"
#include "composition/forme_menu.h"
#include "composition/menu.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/registry.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {

PAVO_REGISTER(_formeMouseManager);

namespace {

// A held shape counts as still while it is nearer than this to where it was pressed.
constexpr float kImmobile = 0.00001f;
// Mass of a held shape, and of a shape at rest, which others should not push around.
constexpr float kMasseTenue = 1;
constexpr float kMasseAuRepos = 99999;

bool memePosition(Vec3 a, Vec3 b) {
    Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < kImmobile * kImmobile;
}

} // namespace

void _formeMouseManager::fields(FieldVisitor& f) {
    f.state("timeForSimpleClick", timeForSimpleClick);
    f.state("timeForClickAndHold", timeForClickAndHold);
    f.state("timeAvantCacherMenu", timeAvantCacherMenu);
    f.state("z_whileDragged", z_whileDragged);
    float appui = float(timeOfMouseDown);
    f.state("timeOfMouseDown", appui);
    f.state("positionDeDepart", positionDeDepart);
    f.state("screenPoint", screenPoint);
    f.state("offset", offset);
    f.state("curScreenPoint", curScreenPoint);
    f.state("curPosition", curPosition);
    f.state("dragEnCours", dragEnCours);
    f.state("secondActionEffectue", secondActionEffectue);
    f.state("menuCacher", menuCacher);
    f.state("surLeBord", surLeBord);
}

void _formeMouseManager::start() {
    forme = object().getComponent<_forme>();
    dessinManager = object().getComponent<DessinDeForme>();
    menuForme = scene().componentOn<_formeMenu>(objets::kMenuForme);
    menu = scene().componentOn<_menu>(objets::kMenu);
    tuto = scene().find(objets::kTuto);
}

void _formeMouseManager::onPointerDown() {
    secondActionEffectue = false;
    menuCacher = false;
    Vec3 p = object().position();
    screenPoint = mondeVersEcran(p);
    Vec2 pointeur = scene().input().pointer;
    offset = p - ecranVersMonde({pointeur.x, pointeur.y, screenPoint.z});
    scene().offer(tuto.get(), appels::kCommenceDrag);
    timeOfMouseDown = scene().clock().time;
    object().setPosition({p.x, p.y, float(z_whileDragged)});
    positionDeDepart = object().position();
    if (auto* dm = dessinManager.get()) dm->effaceDessin(true);
    fixeLaMasse(kMasseTenue);
}

void _formeMouseManager::onPointerDrag() {
    Vec2 pointeur = scene().input().pointer;
    curScreenPoint = {pointeur.x, pointeur.y, screenPoint.z};
    Vec3 w = ecranVersMonde(curScreenPoint);
    curPosition = {w.x + offset.x, w.y + offset.y, float(z_whileDragged)};
    _forme* f = forme.get();
    float xPointeur = ecranVersMonde({pointeur.x, pointeur.y, 0}).x;
    if (f && f->dansLeMenu && xPointeur > bordGauche(0) + 2) {
        Vec3 p = object().position();
        object().setPosition({p.x, p.y, float(z_whileDragged)});
        screenPoint = mondeVersEcran(object().position());
        f->retireDuMenu();
        scene().offer(tuto.get(), appels::kRetireFormeDuMenu);
    }
    dragEnCours = true;
}

void _formeMouseManager::update() {
    _forme* f = forme.get();
    if (!dragEnCours) {
        if (surLeBord && f) {
            f->poubelle();
            // The shape is on its way out: it hears no more gestures from now on.
            setEnabled(false);
            object().removeComponent(this);
        }
        return;
    }
    object().setPosition(curPosition);
    maintien();
    if (!f || f->dansLeMenu) return;
    surLeBord = object().position().x < bordGauche(20) + 1;
    if (!menuCacher && scene().clock().elapsedMoreThan(timeOfMouseDown, timeAvantCacherMenu)) {
        if (auto* m = menu.get()) m->cacheMenu(0);
        menuCacher = true;
    }
}

// Held still past the hold time: one colour change, and the hold time starts again.
void _formeMouseManager::maintien() {
    if (!memePosition(object().position(), positionDeDepart)) return;
    if (!scene().clock().elapsedMoreThan(timeOfMouseDown, timeForClickAndHold)) return;
    secondActionEffectue = true;
    if (auto* f = forme.get()) f->changeCouleur();
    scene().offer(tuto.get(), appels::kChangeCouleur);
    timeOfMouseDown = scene().clock().time;
}

void _formeMouseManager::onPointerUp() {
    finDuGeste(true);
}

void _formeMouseManager::finDuGeste(bool tapePossible) {
    dragEnCours = false;
    _forme* f = forme.get();
    if (!f || f->dansLeMenu) return;
    bool tourne = false;
    if (tapePossible && !secondActionEffectue &&
        scene().clock().elapsedLessThan(timeOfMouseDown, timeForSimpleClick)) {
        f->tourne();
        scene().offer(tuto.get(), appels::kTourneUneForme);
        tourne = true;
    }
    if (!surLeBord) f->afficheDessin(tourne, 0, false);
    if (auto* m = menu.get()) m->ouvreMenu(1.5f);
    scene().offer(tuto.get(), appels::kDeposeForme);
    fixeLaMasse(kMasseAuRepos);
}

void _formeMouseManager::onDisable() {
    // Otherwise the gesture would resume, held, when the shape answers again, changing its
    // colour every half second, and the palette would stay slid away. A shape left at the
    // edge stays on the sheet, and a quick press is no tap: the finger did neither.
    if (!dragEnCours) return;
    surLeBord = false;
    finDuGeste(false);
}

Vec3 _formeMouseManager::ecranVersMonde(Vec3 ecran) const {
    Camera* cam = scene().mainCamera();
    return cam ? cam->screenToWorld(ecran) : ecran;
}

Vec3 _formeMouseManager::mondeVersEcran(Vec3 monde) const {
    Camera* cam = scene().mainCamera();
    return cam ? cam->worldToScreen(monde) : monde;
}

// The world x of the screen's left edge, seen at `profondeur` in front of the camera.
float _formeMouseManager::bordGauche(float profondeur) const {
    Camera* cam = scene().mainCamera();
    return cam ? cam->viewportToWorld({0, 0, profondeur}).x : 0.f;
}

void _formeMouseManager::fixeLaMasse(float masse) {
    if (auto* corps = object().getComponent<Rigidbody>()) corps->mass = masse;
}

} // namespace pavo
