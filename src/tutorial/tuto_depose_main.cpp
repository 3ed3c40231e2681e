/*
 * Runs the hand's lap as a chain of operations called by name: `init` resets and calls `move`,
 * whose tween ends in `lache`, whose tween ends in `arreteUnTemps`, which invokes `init` again. A
 * name given to a tween or to `invoke` has to match its string in the op table. `awake` must come
 * before the first `onEnable`, because `init` restores the places it stored.
 */
#include "tutorial/tuto_depose_main.h"

#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"

namespace pavo {

PAVO_REGISTER(_tuto_depose_main);

const OpTable& _tuto_depose_main::operations() const {
    static const OpTable t = Ops<_tuto_depose_main>()
                                 .op("init", &_tuto_depose_main::init)
                                 .op("move", &_tuto_depose_main::move)
                                 .op("lache", &_tuto_depose_main::lache)
                                 .op("arreteUnTemps", &_tuto_depose_main::arreteUnTemps)
                                 .table();
    return t;
}

void _tuto_depose_main::fields(FieldVisitor& f) {
    f("tweenTime", tweenTime);
    f("tweenDelay", tweenDelay);
    f("tempsLevee", tempsLevee);
    f("levee", levee);
    f("repos", repos);
    f.state("startPosition", startPosition);
}

void _tuto_depose_main::awake() {
    startPosition = object().localPosition();
    arrivee_ = startPosition.xy();
    if (SceneObject* forme = object().findChild("Forme")) {
        forme_ = forme;
        formeDansLaMain_ = forme->localPosition();
    }
    // Without a shadow beside it the hand lets go where it stands.
    if (SceneObject* ecran = object().parent())
        if (SceneObject* ombre = ecran->findChild("Ombre")) arrivee_ = ombre->localPosition().xy();
}

void _tuto_depose_main::onEnable() {
    init();
}

void _tuto_depose_main::onDisable() {
    scene().tweens().stop(object());
    cancelInvoke();
}

// A pending tween or rest is dropped first: otherwise a restart would leave two chains moving one
// hand.
void _tuto_depose_main::init() {
    scene().tweens().stop(object());
    cancelInvoke();
    object().setLocalPosition(startPosition);
    if (SceneObject* forme = forme_.get()) {
        // Parent first, then place: `formeDansLaMain_` is measured from the hand, not from the
        // screen.
        forme->setParent(&object(), false);
        forme->setLocalPosition(formeDansLaMain_);
    }
    move();
}

void _tuto_depose_main::move() {
    scene().tweens().moveTo(
        object(), Axes::xy(arrivee_.x, arrivee_.y),
        {.duration = tweenTime, .delay = tweenDelay, .space = Space::Local, .onComplete = "lache"});
}

void _tuto_depose_main::lache() {
    // The shape stays on the shadow, as one let go on the sheet does: it leaves the hand for
    // the screen, where it stood.
    if (SceneObject* forme = forme_.get(); forme && object().parent())
        forme->setParent(object().parent(), true);
    // With the default `levee`, a shadow at (2, -1) sends the hand to (3.2, 0.2).
    scene().tweens().moveTo(
        object(), Axes::xy(arrivee_.x + levee.x, arrivee_.y + levee.y),
        {.duration = tempsLevee, .space = Space::Local, .onComplete = "arreteUnTemps"});
}

void _tuto_depose_main::arreteUnTemps() {
    // On a hidden screen no new lap is scheduled; `onEnable` starts one when it shows again.
    if (!object().activeInHierarchy()) return;
    invoke("init", repos);
}

} // namespace pavo
