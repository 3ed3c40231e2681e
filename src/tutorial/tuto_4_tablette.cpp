/*
 * Turns its object by quarter turns without end, with a rest between them. `move` and `replay`
 * call each other by operation name, one when the tween completes and the other after a delay, so
 * both names must stay in the table below.
 */
#include "tutorial/tuto_4_tablette.h"

#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"

namespace pavo {

PAVO_REGISTER(_tuto_4_tablette);

namespace {
constexpr float kQuart = 90; // degrees of one turn
constexpr float kRepos = 1;  // seconds between two turns
} // namespace

const OpTable& _tuto_4_tablette::operations() const {
    static const OpTable t = Ops<_tuto_4_tablette>()
                                 .op("move", &_tuto_4_tablette::move)
                                 .op("replay", &_tuto_4_tablette::replay)
                                 .table();
    return t;
}

void _tuto_4_tablette::fields(FieldVisitor& f) {
    f("tweenTime", tweenTime);
    f("tweenDelay", tweenDelay);
    f.state("ZRotation", ZRotation);
}

void _tuto_4_tablette::start() {
    ZRotation = object().localEulerAngles().z;
    move();
}

void _tuto_4_tablette::move() {
    // The target is absolute: from 0° the first turn aims at 90°, the next at 180°.
    scene().tweens().rotateTo(object(), {.z = ZRotation + kQuart},
                              {.duration = tweenTime,
                               .delay = tweenDelay,
                               .space = Space::Local,
                               .onComplete = "replay"});
}

void _tuto_4_tablette::replay() {
    // Reads the angle actually reached, so the next quarter is added to the pose on screen.
    ZRotation = object().localEulerAngles().z;
    invoke("move", kRepos);
}

} // namespace pavo
