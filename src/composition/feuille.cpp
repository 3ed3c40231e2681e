#include "composition/feuille.h"

#include <algorithm>

#include "composition/forme.h"
#include "composition/forme_mouse_manager.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/camera.h"
#include "platform/engine/physics.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {

PAVO_REGISTER(_feuille);

namespace {
constexpr Vec3 kHorsDeVue{5555, 0, 0}; // where the sheet waits while the about window shows

// The nearest place to `v` at least `marge` inside [lo, hi]; the middle when the span is
// too narrow for that.
float dedans(float v, float lo, float hi, float marge) {
    if (hi - lo <= 2 * marge) return (lo + hi) / 2;
    return std::clamp(v, lo + marge, hi - marge);
}
} // namespace

const OpTable& _feuille::operations() const {
    // Called by name, the argument is an int: 0 keeps the sheet at the origin, 1 moves it away.
    static const OpTable t = Ops<_feuille>()
                                 .op("interditLeClic", &_feuille::interditLeClicParNom)
                                 .op("autoriseLeClic", &_feuille::autoriseLeClic)
                                 .table();
    return t;
}

void _feuille::fields(FieldVisitor& f) {
    f("clicAutoriser", clicAutoriser);
}

void _feuille::update() {
    const std::optional<Cadre> c = cadre();
    SceneObject* formes = object().findChild(objets::kFormes);
    if (!c || !formes) return;
    for (const auto& enfant : formes->children()) {
        if (!aRamener(*enfant, *c)) continue;
        // Moved only when out: a sheet whose shapes all lie in view is left as it is, so a
        // pack of shapes asleep stays asleep.
        const Vec3 p = enfant->position();
        enfant->setPosition({dedans(p.x, c->min.x, c->max.x, kRetourDansLaVue),
                             dedans(p.y, c->min.y, c->max.y, kRetourDansLaVue), p.z});
        scene().physics().setVelocity(*enfant, {});
    }
}

bool _feuille::needsFrames() const {
    const std::optional<Cadre> c = cadre();
    const SceneObject* formes = object().findChild(objets::kFormes);
    if (!c || !formes) return false;
    return std::any_of(formes->children().begin(), formes->children().end(),
                       [&](const auto& enfant) { return aRamener(*enfant, *c); });
}

std::optional<_feuille::Cadre> _feuille::cadre() const {
    const Camera* cam = scene().mainCamera();
    if (!cam) return std::nullopt;
    // Moved with the sheet: while it waits out of sight its shapes lie where they were.
    const Vec2 decalage = object().position().xy();
    // From the four corners, so that a view that turns still gives the box it shows.
    Cadre c{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec3 coin : {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 1, 0}}) {
        const Vec3 w = cam->viewportToWorld(coin);
        c.min = {std::min(c.min.x, w.x + decalage.x), std::min(c.min.y, w.y + decalage.y)};
        c.max = {std::max(c.max.x, w.x + decalage.x), std::max(c.max.y, w.y + decalage.y)};
    }
    return c;
}

bool _feuille::aRamener(const SceneObject& forme, const Cadre& c) {
    if (!forme.activeInHierarchy() || forme.destroyed()) return false;
    const auto* f = forme.getComponent<_forme>();
    if (!f || f->dansLeMenu || f->dansLaPoubelle) return false;
    // A finger's shape goes where the finger takes it, into the throw-away edge too.
    if (const auto* geste = forme.getComponent<_formeMouseManager>();
        geste && (geste->dragEnCours || geste->surLeBord))
        return false;
    const Vec3 p = forme.position();
    return p.x < c.min.x || p.x > c.max.x || p.y < c.min.y || p.y > c.max.y;
}

void _feuille::interditLeClic(bool disparait) {
    clicAutoriser = false;
    // An absolute position, so repeated calls do not add up.
    object().setPosition(disparait ? kHorsDeVue : Vec3{});
}

void _feuille::autoriseLeClic() {
    clicAutoriser = true;
    object().setPosition({});
}

} // namespace pavo
