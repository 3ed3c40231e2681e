/*
 * Runs a looping glide and tilt on the hand, restarted from a remembered pose at each showing.
 * awake records the pose, onEnable puts it back and calls `move`, and onDisable stops the tweens,
 * so `startPosition` and `startRotation` must be set before the first showing.
 */
#include "tutorial/tuto_0_main.h"

#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"

namespace pavo {

PAVO_REGISTER(_tuto_0_main);

namespace {
constexpr float kArriveeX = 1.03f, kArriveeY = 0.12f; // where the glide ends, local
// 347° is the same pose as -13°, a slight tilt.
constexpr float kInclinaison = 347;                   // the hand's angle at the end
} // namespace

const OpTable& _tuto_0_main::operations() const {
    static const OpTable t = Ops<_tuto_0_main>().op("move", &_tuto_0_main::move).table();
    return t;
}

void _tuto_0_main::fields(FieldVisitor& f) {
    f("tweenTime", tweenTime);
    f("tweenDelay", tweenDelay);
    f.state("startPosition", startPosition);
    f.state("startRotation", startRotation);
}

void _tuto_0_main::awake() {
    startPosition = object().position();
    startRotation = object().localEulerAngles();
}

void _tuto_0_main::onEnable() {
    scene().tweens().stop(object());
    // The pose goes back before `move` because the tweens set out from where the hand stands; a
    // hand hidden mid-glide would otherwise loop from there.
    object().setPosition(startPosition);
    object().setLocalEulerAngles(startRotation);
    move();
}

void _tuto_0_main::onDisable() {
    scene().tweens().stop(object());
}

void _tuto_0_main::move() {
    Tweens& tw = scene().tweens();
    tw.moveTo(object(), Axes::xy(kArriveeX, kArriveeY),
              {.duration = tweenTime,
               .delay = tweenDelay,
               .space = Space::Local,
               .loop = LoopKind::Loop,
               .onComplete = "move"});
    tw.rotateTo(object(), kInclinaison,
                {.duration = tweenTime, .delay = tweenDelay, .loop = LoopKind::Loop});
}

} // namespace pavo
