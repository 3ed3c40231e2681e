#include "tutorial/tuto_1_main.h"

#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"

namespace pavo {

PAVO_REGISTER(_tuto_1_main);

namespace {
constexpr float kAngleRepos = 6; // degrees about z, the hand up
constexpr float kBascule = 10;   // degrees it tips forward as it taps
constexpr float kLeveeX = -0.1f; // the lift, local units
constexpr float kLeveeY = 0.5f;
constexpr float kPauseEntreTapes = 1.2f; // seconds between two taps
} // namespace

const OpTable& _tuto_1_main::operations() const {
    static const OpTable t = Ops<_tuto_1_main>()
                                 .op("move", &_tuto_1_main::move)
                                 .op("move_2", &_tuto_1_main::move_2)
                                 .op("arreteUnTemps", &_tuto_1_main::arreteUnTemps)
                                 .table();
    return t;
}

void _tuto_1_main::fields(FieldVisitor& f) {
    f("tweenTime", tweenTime);
    f.state("startPosition", startPosition);
    f.state("startRotation", startRotation);
}

void _tuto_1_main::awake() {
    placeDansLaScene_ = object().localPosition();
}

void _tuto_1_main::init() {
    scene().tweens().stop(object());
    // A rest still pending from before (the hand kept tapping while its screen was hidden)
    // would start a second loop beside the new one.
    cancelInvoke();
    // Hidden mid-lift, the hand stood above its place: taking that as the rest would lift
    // the finger off the shape a little more each time the screen comes back.
    object().setLocalPosition(placeDansLaScene_);
    Vec3 p = object().localPosition();
    startPosition = {p.x, p.y};
    Vec3 e = object().localEulerAngles();
    startRotation = {e.x, e.y, kAngleRepos};
    move();
}

void _tuto_1_main::move() {
    object().setLocalPosition({startPosition.x, startPosition.y, 0});
    object().setLocalEulerAngles({startRotation.x, startRotation.y, kAngleRepos - kBascule});
    Tweens& tw = scene().tweens();
    tw.moveTo(object(), Axes::xy(startPosition.x + kLeveeX, startPosition.y + kLeveeY),
              {.duration = tweenTime, .space = Space::Local, .onComplete = "move_2"});
    tw.rotateTo(object(), {.x = startRotation.x, .z = kAngleRepos},
                {.duration = tweenTime, .space = Space::Local});
}

void _tuto_1_main::move_2() {
    Tweens& tw = scene().tweens();
    tw.moveTo(object(), Axes::xy(startPosition.x, startPosition.y),
              {.duration = tweenTime, .space = Space::Local, .onComplete = "arreteUnTemps"});
    tw.rotateTo(object(), {.x = startRotation.x, .z = kAngleRepos - kBascule},
                {.duration = tweenTime, .space = Space::Local});
}

void _tuto_1_main::arreteUnTemps() {
    // Hidden, the hand stops after this tap: its screen sets it going again when shown,
    // and taps nobody sees would keep a window from resting.
    if (!object().activeInHierarchy()) return;
    invoke("move", kPauseEntreTapes);
}

} // namespace pavo
