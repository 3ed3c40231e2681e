#include "composition/forme_menu_scrolleur.h"

#include <cmath>

#include "composition/forme.h"
#include "composition/forme_menu.h"
#include "frame/sound.h"
#include "platform/engine/camera.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {

PAVO_REGISTER(_formeMenuScrolleur);

namespace {
constexpr float kLargeurBande = 2;          // world units of the band right of the left edge
constexpr float kProfondeurColonne = 0.01f; // local z of the column while dragged
constexpr int kFramesEntreTics = 20;        // a tick needs more frames than this since the last
constexpr float kCourseTic = 0.7f;          // world units of travel between two ticks
constexpr float kPasMolette = kCourseTic;   // world units a wheel notch moves: one tick each

bool memePoint(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y) < 1e-5f;
}
} // namespace

const OpTable& _formeMenuScrolleur::operations() const {
    static const OpTable t =
        Ops<_formeMenuScrolleur>()
            .op("replace", &_formeMenuScrolleur::replaceParNom)
            .op("stop", &_formeMenuScrolleur::stop)
            .op("replaceApresOuverture", &_formeMenuScrolleur::replaceApresOuverture)
            .table();
    return t;
}

void _formeMenuScrolleur::fields(FieldVisitor& f) {
    f("sound_tic_in_menu", sound_tic_in_menu);
    f.state("positionMenu", positionMenu);
    f.state("mouseDown", mouseDown);
    f.state("dragEnCours", dragEnCours);
    f.state("curPosition", curPosition);
    f.state("screenPoint", screenPoint);
    f.state("offset", offset);
    f.state("curScreenPoint", curScreenPoint);
    f.state("sound_time", sound_time);
    f.state("sound_lastPosition", sound_lastPosition);
}

void _formeMenuScrolleur::start() {
    onViewChanged();
    dragEnCours = false;
    mouseDown = false;
    previousDown_ = scene().input().pointerDown;
    replace(false);
}

void _formeMenuScrolleur::onViewChanged() {
    if (Camera* cam = scene().mainCamera())
        positionMenu = cam->viewportToWorld({0, 0, 0}).x + kLargeurBande;
}

void _formeMenuScrolleur::onEnable() {
    // Frames missed while off: a button held since then is not a new press, and the
    // window may have changed size meanwhile.
    previousDown_ = scene().input().pointerDown;
    onViewChanged();
}

void _formeMenuScrolleur::update() {
    const Input& in = scene().input();
    const bool descendu = in.pointerDown && !previousDown_;
    const bool releve = !in.pointerDown && previousDown_;
    previousDown_ = in.pointerDown;
    Camera* cam = scene().mainCamera();
    if (!cam) return;
    if (dragEnCours) {
        suitLeDoigt();
    } else if (mouseDown) {
        if (!memePoint(in.pointer, curPosition.xy())) commenceDrag();
    } else if (descendu && cam->screenToWorld({in.pointer.x, in.pointer.y, 0}).x < positionMenu) {
        curPosition = {in.pointer.x, in.pointer.y, 0};
        mouseDown = true;
    } else if (in.scroll != 0 &&
               cam->screenToWorld({in.pointer.x, in.pointer.y, 0}).x < positionMenu) {
        defile(in.scroll);
    }
    if (releve) {
        if (dragEnCours) {
            dragEnCours = false;
            mouseDown = false;
            replace(false);
        }
        mouseDown = false;
    }
    // Whatever moved the column this frame, or the window resized under it.
    if (_formeMenu* menu = object().getComponent<_formeMenu>()) menu->masqueSousLeChapeau();
}

void _formeMenuScrolleur::commenceDrag() {
    Camera* cam = scene().mainCamera();
    const Vec2 p = scene().input().pointer;
    dragEnCours = true;
    screenPoint = cam->worldToScreen(object().position());
    Vec3 w = cam->screenToWorld({p.x, p.y, screenPoint.z});
    offset = object().localPosition() - w;
    sound_lastPosition = object().position().y;
}

void _formeMenuScrolleur::suitLeDoigt() {
    Camera* cam = scene().mainCamera();
    const Vec2 p = scene().input().pointer;
    curScreenPoint = {p.x, p.y, screenPoint.z};
    Vec3 w = cam->screenToWorld(curScreenPoint);
    curPosition = {0, w.y + offset.y, kProfondeurColonne};
    object().setLocalPosition(curPosition);
    replace(true);
    if (++sound_time <= kFramesEntreTics) return;
    if (object().position().y < sound_lastPosition - kCourseTic) tic();
    if (object().position().y > sound_lastPosition + kCourseTic) tic();
}

void _formeMenuScrolleur::defile(float crans) {
    // Turning the wheel away from oneself brings up what lies above, as in any list.
    Vec3 p = object().localPosition();
    p.y -= crans * kPasMolette;
    object().setLocalPosition(p);
    replace(true);
    // A touchpad scrolls in small steps: their travel adds up to the next tick.
    courseSansTic_ += std::abs(crans) * kPasMolette;
    if (courseSansTic_ < kCourseTic - 1e-4f) return;
    courseSansTic_ = 0;
    tic();
}

void _formeMenuScrolleur::tic() {
    Sound::play(scene(), sound_tic_in_menu.clip, 1, {0, 0, 0});
    sound_lastPosition = object().position().y;
    sound_time = 0;
}

void _formeMenuScrolleur::replace(bool couleur) {
    std::vector<SceneObject*> enfants;
    for (auto& c : object().children())
        enfants.push_back(c.get());
    for (SceneObject* o : enfants)
        if (_forme* f = o->getComponent<_forme>()) f->replaceSiBesoin(couleur);
}

void _formeMenuScrolleur::stop() {
    dragEnCours = false;
    mouseDown = false;
    replace(false);
}

void _formeMenuScrolleur::replaceApresOuverture() {
    object().setPosition({0, 0, 0});
    replace(true);
}

} // namespace pavo
