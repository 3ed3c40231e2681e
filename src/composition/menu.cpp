#include "composition/menu.h"

#include "frame/noms_de_la_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"

namespace pavo {

PAVO_REGISTER(_menu);

namespace {
constexpr float kDureePoubelle = 0.2f;       // seconds the trash takes to rise or drop
constexpr float kDecalagePoubelle = 0.1f;    // the trash rises after the frame, drops before it
constexpr Vec3 kCoinDuMenu{0.75f, 0.55f, 0}; // from the screen's bottom-left corner
constexpr float kProfondeurMenu = 5;         // depth in front of the camera
} // namespace

const OpTable& _menu::operations() const {
    static const OpTable t = Ops<_menu>()
                                 .op("cacheMenu", &_menu::cacheMenu)
                                 .op("ouvreMenu", &_menu::ouvreMenu)
                                 .op("toogleMenu", &_menu::toogleMenu)
                                 .table();
    return t;
}

void _menu::fields(FieldVisitor& f) {
    f("temps_de_la_transition", temps_de_la_transition);
    f("decalage_transition", decalage_transition);
    f.state("startPosition", startPosition);
    f.state("menuCacher", menuCacher);
    f.state("poubelle", poubelle);
}

void _menu::start() {
    poubelle = scene().find(objets::kPoubelle);
    if (SceneObject* p = poubelle.get()) p->setActive(false);
    if (Camera* cam = scene().mainCamera())
        object().setPosition(cam->viewportToWorld({0, 0, kProfondeurMenu}) + kCoinDuMenu);
    startPosition = object().position();
}

void _menu::onViewChanged() {
    Camera* cam = scene().mainCamera();
    if (!cam) return;
    startPosition = cam->viewportToWorld({0, 0, kProfondeurMenu}) + kCoinDuMenu;
    // A slide under way would end at the old corner: the frame goes where it is heading.
    scene().tweens().stop(object(), TweenKind::Move);
    const float x = startPosition.x - (menuCacher ? decalage_transition : 0);
    object().setPosition({x, startPosition.y, startPosition.z});
}

void _menu::cacheMenu(float delay) {
    if (menuCacher) return;
    Tweens& tw = scene().tweens();
    tw.stop(object());
    SceneObject* p = poubelle.get();
    // A drop of the trash still waiting from the last release must not fire while the
    // palette is away: the trash belongs in view for as long as the frame is out.
    if (p) tw.stop(*p, TweenKind::Move);
    if (p) p->setActive(true);
    menuCacher = true;
    Log::info("cache");
    tw.moveTo(object(), {.x = startPosition.x - decalage_transition},
              {.duration = temps_de_la_transition, .delay = delay, .ease = Ease::OutExpo});
    if (p)
        tw.moveTo(*p, {.y = 0},
                  {.duration = kDureePoubelle,
                   .delay = delay + kDecalagePoubelle,
                   .ease = Ease::OutExpo,
                   .space = Space::Local});
}

void _menu::ouvreMenu(float delay) {
    menuCacher = false;
    Log::info("ouvre");
    Tweens& tw = scene().tweens();
    tw.moveTo(object(), {.x = startPosition.x},
              {.duration = temps_de_la_transition, .delay = delay, .ease = Ease::OutExpo});
    if (SceneObject* p = poubelle.get())
        tw.moveTo(*p, {.y = -decalage_transition},
                  {.duration = kDureePoubelle,
                   .delay = delay - kDecalagePoubelle,
                   .ease = Ease::OutExpo,
                   .space = Space::Local});
}

void _menu::effectueRotation(int newRotation, float tweenSpeed) {
    if (SceneObject* p = poubelle.get())
        scene().tweens().rotateTo(*p, float(newRotation), {.duration = tweenSpeed});
}

void _menu::toogleMenu() {
    if (menuCacher)
        ouvreMenu(0);
    else
        cacheMenu(0);
}

} // namespace pavo
