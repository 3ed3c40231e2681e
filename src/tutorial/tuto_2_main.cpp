/*
 * Sways a hand between the place it was given and a point slightly off it. start calls `init`,
 * which steps to the far end and launches the ping-pong tween; later showings skip `init` and
 * resume from the stored end.
 */
#include "tutorial/tuto_2_main.h"

#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"

namespace pavo {

PAVO_REGISTER(_tuto_2_main);

namespace {
constexpr Vec3 kEcart{0.1f, 0.2f, 0}; // the sway's reach, local units
} // namespace

const OpTable& _tuto_2_main::operations() const {
    static const OpTable t =
        Ops<_tuto_2_main>().op("init", &_tuto_2_main::init).op("move", &_tuto_2_main::move).table();
    return t;
}

void _tuto_2_main::fields(FieldVisitor& f) {
    f("tweenTime", tweenTime);
    f("tweenDelay", tweenDelay);
    f.state("startPosition", startPosition);
}

void _tuto_2_main::start() {
    init();
}

void _tuto_2_main::onEnable() {
    // Before `init` has run, `startPosition` is still zero, and going on would send the hand to
    // its parent's origin.
    if (!swaying_) return; // the first showing sets it up in start
    object().setLocalPosition(startPosition);
    move();
}

void _tuto_2_main::onDisable() {
    scene().tweens().stop(object());
}

void _tuto_2_main::init() {
    swaying_ = true;
    scene().tweens().stop(object());
    Vec3 p = object().localPosition();
    // A hand placed at (2, 3) starts from (2.1, 3.2), and `move` subtracts the same reach to aim
    // at (2, 3) again.
    startPosition = {p.x + kEcart.x, p.y + kEcart.y, p.z + kEcart.z};
    object().setLocalPosition(startPosition);
    move();
}

void _tuto_2_main::move() {
    scene().tweens().moveTo(object(),
                            Axes::xy(startPosition.x - kEcart.x, startPosition.y - kEcart.y),
                            {.duration = tweenTime,
                             .delay = tweenDelay,
                             .space = Space::Local,
                             .loop = LoopKind::PingPong});
}

} // namespace pavo
