#include "orientation/orientation_ecran.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "composition/feuille.h"
#include "composition/forme_menu.h"
#include "composition/menu.h"
#include "frame/noms_de_la_scene.h"
#include "orientation/tourne_avec_l_ecran.h"
#include "platform/engine/camera.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"

namespace pavo {

PAVO_REGISTER(_orientationEcran);

namespace {

struct UneOrientation {
    std::string_view nom;
    Vec2 haut; ///< the screen's up, as a unit vector in the world
};

// Indexed by `orientationInt`; the interface turn of row i is -90 * i degrees.
constexpr std::array<UneOrientation, 4> LesOrientations{{{"LandscapeLeft", {0, 1}},
                                                         {"PortraitUpsideDown", {1, 0}},
                                                         {"LandscapeRight", {0, -1}},
                                                         {"Portrait", {-1, 0}}}};

// The orientation of a device held upright.
constexpr int kPortrait = 3;

bool estUneOrientation(int o) {
    return o >= 0 && o < int(LesOrientations.size());
}

} // namespace

std::string _orientationEcran::nomOrientation(int o) {
    return estUneOrientation(o) ? std::string(LesOrientations[std::size_t(o)].nom) : "";
}

Vec2 _orientationEcran::directionHaut(int o) {
    return estUneOrientation(o) ? LesOrientations[std::size_t(o)].haut : Vec2{};
}

float _orientationEcran::echelleDesFenetres(const Camera& camera, int o) {
    const Vec2 half = camera.halfView();
    float w = camera.designWidth, h = 2 * camera.orthographicSize;
    // Turned a quarter, the windows stand across the view: their width along its height.
    if (o == 1 || o == 3) std::swap(w, h);
    return std::min({1.f, 2 * half.x / w, 2 * half.y / h});
}

const OpTable& _orientationEcran::operations() const {
    static const OpTable t = Ops<_orientationEcran>()
                                 .op("changeOrientation", &_orientationEcran::changeOrientation)
                                 .op("effectueRotation", &_orientationEcran::effectueRotation)
                                 .op("tourneSimulation", &_orientationEcran::tourneSimulation)
                                 .table();
    return t;
}

void _orientationEcran::fields(FieldVisitor& f) {
    f("positionHorizonPourcentage", positionHorizonPourcentage);
    f("tweenSpeed", tweenSpeed);
    f("ligneHorizon", ligneHorizon);
    f("fenetres", fenetres);
    f("feuille", feuille);
    f("menuForme", menuForme);
    f("menu", menu);
    f("fenetrePartager", fenetrePartager);
    f("boutonPrincipal", boutonPrincipal);
    f("menuPrincipal", menuPrincipal);
    f("tuto", tuto);
    f.state("orientationInt", orientationInt);
    f.state("orientation", orientation);
    f.state("positionHorizon", positionHorizon);
    f.state("normalizedPosition", normalizedPosition);
}

void _orientationEcran::start() {
    changeOrientation(0);
}

void _orientationEcran::update() {
    // A window taller than wide is a device held upright: its view turns, and the
    // interface stands as in portrait until the window is wider again.
    if (const Camera* camera = scene().mainCamera(); camera && camera->turned()) {
        changeOrientation(kPortrait);
        return;
    }
    // Lying flat or undetermined selects nothing; the interface keeps its last turn.
    const std::optional<int>& appareil = scene().input().orientation;
    if (!appareil || !estUneOrientation(*appareil)) return;
    changeOrientation(*appareil);
}

void _orientationEcran::onViewChanged() {
    const Camera* camera = scene().mainCamera();
    if (!fenetres || !camera || !estUneOrientation(orientationInt)) return;
    const float k = echelleDesFenetres(*camera, orientationInt);
    scene().tweens().stop(*fenetres.get(), TweenKind::Scale);
    fenetres->setLocalScale({k, k, 1});
}

void _orientationEcran::changeOrientation(int newOrientation) {
    if (!clicAutoriser() || newOrientation == orientationInt) return;
    // A number outside the table would leave the interface without a name for its up.
    if (!estUneOrientation(newOrientation)) return;
    orientationInt = newOrientation;
    orientation = nomOrientation(newOrientation);
    effectueRotation();
}

void _orientationEcran::effectueRotation() {
    previentLesAutres();
    calculePositionHorizon();
    tourneLInterface(-90 * orientationInt);
    deplaceFenetres();
    deplaceLigneHorizon();
}

void _orientationEcran::tourneSimulation() {
    // From the initial 9999 this gives 0 too: 10000 is a multiple of 4.
    changeOrientation((orientationInt + 1) % 4);
}

bool _orientationEcran::clicAutoriser() const {
    // Without a sheet nothing can refuse the turn.
    auto* f = componentOf<_feuille>(feuille.get());
    return !f || f->clicAutoriser;
}

void _orientationEcran::previentLesAutres() {
    // The tutorial and the share window stand on floors above: they hear of it by name.
    scene().offer(tuto.get(), appels::kChangeOrientation);
    // The keys are built now, with the new orientation and the horizon point of the
    // previous change: that point depends only on the camera, which does not move.
    if (auto* m = componentOf<_formeMenu>(menuForme.get())) m->afficheLesDessins();
    scene().offer(fenetrePartager.get(), appels::kChangeOrientation);
}

void _orientationEcran::calculePositionHorizon() {
    const Camera* camera = scene().mainCamera();
    if (!camera) return;
    Vec3 h = camera->viewportToWorld(
        {positionHorizonPourcentage, positionHorizonPourcentage, kProfondeurHorizon});
    positionHorizon = h.xy();
}

void _orientationEcran::tourneLInterface(int angle) {
    if (auto* b = componentOf<TourneAvecLEcran>(boutonPrincipal.get()))
        b->effectueRotation(angle, tweenSpeed);
    if (auto* m = componentOf<TourneAvecLEcran>(menuPrincipal.get()))
        m->effectueRotation(angle, tweenSpeed);
    if (auto* m = componentOf<_menu>(menu.get())) m->effectueRotation(angle, tweenSpeed);
    const TweenParams p{.duration = tweenSpeed};
    if (ligneHorizon) scene().tweens().rotateTo(*ligneHorizon.get(), float(angle), p);
    if (fenetres) scene().tweens().rotateTo(*fenetres.get(), float(angle), p);
}

void _orientationEcran::deplaceFenetres() {
    // In the portrait orientations the container is shifted along x by the horizon
    // point, the side depending on which way the screen's up points.
    float x = 0;
    if (orientationInt == 1) x = -positionHorizon.x;
    if (orientationInt == 3) x = positionHorizon.x;
    if (fenetres) {
        scene().tweens().moveTo(*fenetres.get(), Axes::of({x, 0, kZFenetres}),
                                {.duration = tweenSpeed, .space = Space::World});
        // Laid out for the landscape design area, the windows shrink to fit a view that
        // is narrower than them, as across a landscape screen when the interface stands
        // in portrait.
        if (const Camera* camera = scene().mainCamera()) {
            const float k = echelleDesFenetres(*camera, orientationInt);
            scene().tweens().scaleTo(*fenetres.get(), Axes::xy(k, k), {.duration = tweenSpeed});
        }
    }
    normalizedPosition = directionHaut(orientationInt);
}

void _orientationEcran::deplaceLigneHorizon() {
    if (!ligneHorizon) return;
    const Vec2 n = normalizedPosition, h = positionHorizon;
    scene().tweens().moveTo(*ligneHorizon.get(), Axes::of({n.x * h.x, n.y * h.y, 0}),
                            {.duration = tweenSpeed, .space = Space::Local});
}

} // namespace pavo
