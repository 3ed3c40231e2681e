/*
 * Turns the pointer state read at each update into a vertical drag of the object it sits on. A
 * press is noted first, the drag starts once the pointer has left the press point, and the object
 * then follows until the release, which clamps its height and tweens it to a multiple of palier.
 * curPosition serves twice: as the press point in screen pixels before the drag, then as the
 * object's local place during it. initialise sets the range and switches the scroller on; borne
 * changes the range alone.
 */
#include "album/scrolleur_apercu.h"

#include <algorithm>
#include <cmath>

#include "album/apercu.h"
#include "platform/engine/camera.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"

namespace pavo {

PAVO_REGISTER(_scrolleurApercu);

const OpTable& _scrolleurApercu::operations() const {
    static const OpTable t = Ops<_scrolleurApercu>()
                                 .op("active", &_scrolleurApercu::active)
                                 .op("desactive", &_scrolleurApercu::desactive)
                                 .op("stop", &_scrolleurApercu::stop)
                                 .table();
    return t;
}

void _scrolleurApercu::fields(FieldVisitor& f) {
    f.state("actif", actif);
    f.state("dragEnCours", dragEnCours);
    f.state("mouseDown", mouseDown);
    f.state("haut", haut);
    f.state("bas", bas);
    f.state("palier", palier);
    f.state("screenPoint", screenPoint);
    f.state("offset", offset);
    f.state("curScreenPoint", curScreenPoint);
    f.state("curPosition", curPosition);
}

void _scrolleurApercu::onEnable() {
    previousDown_ = scene().input().pointerDown;
}

void _scrolleurApercu::update() {
    const Input& in = scene().input();
    const bool descendu = in.pointerDown && !previousDown_;
    const bool releve = !in.pointerDown && previousDown_;
    // Recorded before the test of actif, so that a button pressed or released while the scroller
    // is off leaves no false edge for later.
    previousDown_ = in.pointerDown;
    if (!actif) {
        // A press that went down before the scroller went off (the tap that reopened a
        // picture) is no press of the album's when it comes back.
        mouseDown = false;
        return;
    }
    // The frame that starts a drag just takes its bearings; following begins at the next update. A
    // press released without movement does not reach finiDrag, so a tap starts no settling tween.
    if (dragEnCours) {
        suitLeDoigt();
    } else if (mouseDown && in.pointerDown &&
               (in.pointer.x != curPosition.x || in.pointer.y != curPosition.y)) {
        commenceDrag();
    } else if (descendu) {
        curPosition = {in.pointer.x, in.pointer.y, 0};
        mouseDown = true;
    }
    if (releve) {
        if (dragEnCours) finiDrag();
        mouseDown = false;
    }
}

void _scrolleurApercu::initialise(float b, float p) {
    haut = 0;
    bas = b;
    palier = p;
    actif = true;
}

void _scrolleurApercu::borne(float b, float p) {
    bas = b;
    palier = p;
}

void _scrolleurApercu::active() {
    actif = true;
}

void _scrolleurApercu::desactive() {
    actif = false;
    mouseDown = false;
}

void _scrolleurApercu::stop() {
    finiDrag();
}

void _scrolleurApercu::commenceDrag() {
    const Camera* cam = scene().mainCamera();
    if (!cam) return;
    dragEnCours = true;
    deselectionneLesApercus();
    // Must come before doigtDansLeParent, which takes its depth from screenPoint.z.
    screenPoint = cam->worldToScreen(object().position());
    const Vec2 doigt = doigtDansLeParent(scene().input().pointer);
    // Keeps the grabbed point under the finger: with the window at local y 7 and the finger at 2
    // the offset is 5, so a finger at 3 puts the window at 8.
    offset = object().localPosition() - Vec3{doigt.x, doigt.y, 0};
}

void _scrolleurApercu::suitLeDoigt() {
    const Vec2 p = scene().input().pointer;
    curScreenPoint = {p.x, p.y, screenPoint.z};
    const Vec2 doigt = doigtDansLeParent(p);
    // Only along the interface's up: the columns of previews never slide sideways.
    curPosition = {0, doigt.y + offset.y, object().localPosition().z};
    object().setLocalPosition(curPosition);
}

void _scrolleurApercu::finiDrag() {
    dragEnCours = false;
    mouseDown = false;
    deselectionneLesApercus();
    if (palier <= 0) return; // not initialised by a listing: nothing to settle on
    // With palier 7 and bas 5, a release at 40 is cut to 35, and one at 24 gives 3.43 steps, hence
    // 21. haut is applied last, so it wins if bas * palier lies below it.
    float y = std::max(haut, std::min(bas * palier, object().localPosition().y));
    // Halves go to the even step, as the window's resting places are counted.
    y = std::nearbyint(y / palier) * palier;
    scene().tweens().moveTo(object(), {.y = y}, {.duration = kDureeRetour, .space = Space::Local});
}

void _scrolleurApercu::deselectionneLesApercus() {
    for (const auto& enfant : object().children())
        if (auto* a = enfant->getComponent<_apercu>()) a->deselectionne();
}

Vec2 _scrolleurApercu::doigtDansLeParent(Vec2 ecran) const {
    const Camera* cam = scene().mainCamera();
    const Vec3 w = cam ? cam->screenToWorld({ecran.x, ecran.y, screenPoint.z}) : Vec3{};
    const SceneObject* parent = object().parent();
    return parent ? parent->inverseTransformPoint(w.xy()) : w.xy();
}

} // namespace pavo
