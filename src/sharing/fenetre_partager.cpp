#include "sharing/fenetre_partager.h"

#include "orientation/orientation_ecran.h"
#include "platform/camera.h"
#include "platform/registry.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/tween.h"

namespace pavo {

PAVO_REGISTER(_fenetrePartager);

const OpTable& _fenetrePartager::operations() const {
    static const OpTable t = Ops<_fenetrePartager>()
                                 .op("changeOrientation", &_fenetrePartager::changeOrientation)
                                 .op("positionVisible", &_fenetrePartager::positionVisible)
                                 .table();
    return t;
}

void _fenetrePartager::fields(FieldVisitor& f) {
    f("tweenSpeed", tweenSpeed);
    f.state("boutons", boutons);
    f.state("boutonsVisibles", boutonsVisibles);
    f("apercuSelectionner", apercuSelectionner);
}

void _fenetrePartager::awake() {
    trouveOrientationEcran();
    boutons = object().findChild("Boutons");
    if (boutons) boutons->setActive(false);
    object().setActive(false);
}

void _fenetrePartager::trouveOrientationEcran() {
    if (const Camera* camera = scene().mainCamera())
        orientationEcran = camera->object().getComponent<_orientationEcran>();
}

void _fenetrePartager::changeOrientation() {
    // A window made before the camera's manager looks again when the first turn comes.
    if (!orientationEcran) trouveOrientationEcran();
    if (boutonsVisibles)
        positionVisible();
    else
        positionCacher(true);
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
    Vec3 p = b->localPosition();
    b->setLocalPosition({kXBoutons, y, p.z});
}

} // namespace pavo
