#include "sharing/fenetre_partager_fond_click.h"

#include <algorithm>
#include <cmath>

#include "orientation/orientation_ecran.h"
#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "platform/engine/physics.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "sharing/fenetre_partager.h"

namespace pavo {

PAVO_REGISTER(_fenetrePartagerFondClick);

namespace {
// World units beyond the view's corners, so that no edge pixel is left uncovered.
constexpr float kMarge = 1;
} // namespace

void _fenetrePartagerFondClick::fields(FieldVisitor& f) {
    f("fenetrePartager", fenetrePartager);
}

void _fenetrePartagerFondClick::awake() {
    // Spread over the sheet, the catcher would push every shape away, or sense them all.
    scene().physics().ignoreLayerCollision(kCoucheDesFormes, kCoucheDuFond);
}

void _fenetrePartagerFondClick::onEnable() {
    // Closed, the window hears no change of the view: it measures the view at each opening.
    couvreLaVue();
}

void _fenetrePartagerFondClick::onViewChanged() {
    couvreLaVue();
}

void _fenetrePartagerFondClick::couvreLaVue() {
    const Camera* camera = scene().mainCamera();
    auto* box = object().getComponent<BoxCollider>();
    if (!camera || !box) return;
    // A square whose inscribed circle holds the view's corners covers the view at any
    // angle, also halfway through a turn of the windows container.
    const Vec2 half = camera->halfView();
    const float rayon = std::sqrt(half.x * half.x + half.y * half.y) + kMarge;
    // The container shrinks to fit a portrait interface; the catcher shrinks with it.
    const float echelle = std::min(_orientationEcran::echelleDesFenetres(*camera, 0),
                                   _orientationEcran::echelleDesFenetres(*camera, 1));
    const float cote = 2 * rayon / echelle;
    box->size = {cote, cote};
    box->offset = {0, 0};
}

void _fenetrePartagerFondClick::onPointerUp() {
    if (auto* f = componentOf<_fenetrePartager>(fenetrePartager.get())) f->click();
    Log::info("click fond");
}

} // namespace pavo
