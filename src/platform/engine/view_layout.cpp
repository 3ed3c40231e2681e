/*
 * Fits objects to the main camera's view, either by placing them at a viewport point or by scaling
 * them over it. Each hook recomputes the result from the camera's current state, so repeated calls
 * do not add up. Without a main camera the object is left as it was.
 */
#include "platform/engine/view_layout.h"

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"

namespace pavo {

PAVO_REGISTER(ViewAnchor);
PAVO_REGISTER(FillView);

void ViewAnchor::fields(FieldVisitor& f) {
    f("anchor", anchor);
    f("offset", offset);
    f("unscaledInParent", unscaledInParent);
}

void ViewAnchor::start() {
    place();
}

void ViewAnchor::onEnable() {
    place();
}

void ViewAnchor::onViewChanged() {
    place();
}

void ViewAnchor::place() {
    const Camera* cam = scene().mainCamera();
    if (!cam) return;
    const Vec3 p = cam->viewportToWorld({anchor.x, anchor.y, 0});
    SceneObject* parent = object().parent();
    if (unscaledInParent && parent) {
        // Only the parent's position is taken off, so its scale still acts: parent x 2 and target
        // x 5 give local x 3.
        const Vec3 origin = parent->position();
        object().setLocalPosition(
            {p.x + offset.x - origin.x, p.y + offset.y - origin.y, object().localPosition().z});
        return;
    }
    object().setPosition({p.x + offset.x, p.y + offset.y, object().position().z});
}

void FillView::start() {
    fill();
}

void FillView::onEnable() {
    fill();
}

void FillView::onViewChanged() {
    fill();
}

void FillView::fill() {
    const Camera* cam = scene().mainCamera();
    auto* sprite = object().getComponent<Sprite>();
    if (!cam || !sprite) return;
    const Vec2 size = sprite->drawSize();
    if (size.x <= 0 || size.y <= 0) return; // no picture: nothing to cover with
    const Vec2 half = cam->halfView();
    // The larger ratio covers both sides: a 4 by 3 sprite in a 16 by 9 view gives 4 and 3, so k is
    // 4.
    const float k = std::max(2 * half.x / size.x, 2 * half.y / size.y);
    object().setLocalScale({k, k, 1});
}

} // namespace pavo
