/*
 * Keeps two lists of shapes: the palette column, and the shapes that were taken out of it. A shape
 * passes one way between them: `creerForme` appends it to `formesDuMenu`, and `retireFormeDuMenu`
 * moves it to `formes` and makes a replacement. After such a change `rearrange` must run, because
 * it alone assigns the slots, sets `hauteurDuMenu` and refreshes which shapes the main button
 * hides. The operations on many shapes walk a copy made by `vivants`, so entries whose object is
 * gone are skipped.
 */
#include "composition/forme_menu.h"

#include <algorithm>

#include "composition/forme.h"
#include "composition/forme_menu_scrolleur.h"
#include "composition/forme_mouse_manager.h"
#include "frame/noms_de_la_scene.h"
#include "platform/engine/collider.h"
#include "platform/engine/log.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"
#include "platform/files/scene_loader.h"

namespace pavo {

PAVO_REGISTER(_formeMenu);

namespace {
constexpr int kFormesParBarre = 20;
constexpr float kDureeApparition = 0.4f; // seconds a new palette shape takes to grow in
constexpr float kEcartDessins = 0.2f;    // seconds between two drawings coming back
constexpr float kXCache = -3;            // local x of the palette slid away

_forme* formeDe(SceneObject* o) {
    return o ? o->getComponent<_forme>() : nullptr;
}

// Compares resolved pointers, so a null `o` would drop every entry that resolves to null; the
// callers here pass living objects.
void retire(std::vector<ObjectRef>& list, const SceneObject* o) {
    std::erase_if(list, [&](const ObjectRef& r) { return r.get() == o; });
}

// The living objects of a list, copied: the caller may change the list while it walks.
std::vector<SceneObject*> vivants(const std::vector<ObjectRef>& list) {
    std::vector<SceneObject*> out;
    for (const ObjectRef& r : list)
        if (SceneObject* o = r.get()) out.push_back(o);
    return out;
}

std::vector<std::string> noms(const std::vector<ObjectRef>& list) {
    std::vector<std::string> out;
    for (SceneObject* o : vivants(list))
        out.push_back(o->name());
    return out;
}
} // namespace

const OpTable& _formeMenu::operations() const {
    static const OpTable t =
        Ops<_formeMenu>()
            .op("creerBarreDeForme", &_formeMenu::creerBarreDeForme)
            .op("rearrange", &_formeMenu::rearrange)
            .op("retireFormeDuMenu", &_formeMenu::retireFormeDuMenu)
            .op("detruitForme", &_formeMenu::detruitForme)
            .op("detruitToutesLesFormes", &_formeMenu::detruitToutesLesFormes)
            .op("supprimerFormesMenuSauf", &_formeMenu::supprimerFormesMenuSauf)
            .op("interditLeClic", &_formeMenu::interditLeClic)
            .op("autoriseLeClic", &_formeMenu::autoriseLeClic)
            .op("desactiveToutesLesFormes", &_formeMenu::desactiveToutesLesFormes)
            .op("activeToutesLesFormes", &_formeMenu::activeToutesLesFormes)
            .op("afficheLesDessins", &_formeMenu::afficheLesDessins)
            .op("afficheLesDessinsApercu", &_formeMenu::afficheLesDessinsApercu)
            .op("cache", &_formeMenu::cache)
            .op("ouvre", &_formeMenu::ouvre)
            .op("replace", &_formeMenu::replace)
            .op("retireDerniereForme", &_formeMenu::retireDerniereForme)
            .table();
    return t;
}

void _formeMenu::fields(FieldVisitor& f) {
    nomsFormesDuMenu_ = noms(formesDuMenu);
    nomsFormes_ = noms(formes);
    f("forme", forme);
    f("margeEntreLesFormes", margeEntreLesFormes);
    f("temps_de_la_transition", temps_de_la_transition);
    f("chapeau", chapeau);
    f.state("formeCreerTotal", formeCreerTotal);
    f.state("hauteurDuMenu", hauteurDuMenu);
    f.state("formesDuMenu", nomsFormesDuMenu_);
    f.state("formes", nomsFormes_);
}

void _formeMenu::start() {
    // A missing template is only logged: `creerForme` then returns null each time and the column
    // stays empty.
    if (!scene().resources().locate(forme, {".xml"}))
        Log::warning("palette: shape template \"" + forme + "\" is missing");
    scrolleur = object().getComponent<_formeMenuScrolleur>();
}

void _formeMenu::onPointerUp() {
    supprimerFormesMenuSauf(nullptr);
    creerBarreDeForme();
}

void _formeMenu::creerBarreDeForme() {
    // The index is the pop-in delay in tenths of a second: the last shape, k = 19, starts at 1.9 s
    // and is full size at 2.3 s.
    for (int k = 0; k < kFormesParBarre; ++k)
        creerForme(nullptr, k);
    rearrange();
}

SceneObject* _formeMenu::creerForme(SceneObject* oldForme, int delay) {
    SceneObject* o = instantiate(scene(), forme, &object());
    if (!o) return nullptr;
    o->setPosition({0, 0, 0});
    o->setRotation(0);
    // Appending decides the slot: `rearrange` stacks in list order, so the newest shape gets the
    // top.
    formesDuMenu.emplace_back(o);
    ++formeCreerTotal;
    if (_forme* f = formeDe(o)) {
        if (_forme* old = formeDe(oldForme)) {
            f->positionYDansLeMenu = old->positionYDansLeMenu;
            f->positionXDansLeMenu = old->positionXDansLeMenu;
            f->choisirUneForme(old->formeInt);
            f->positionne();
        } else {
            // The counter has already been raised, so the first shape made asks for 1, not 0.
            f->choisirUneForme(formeCreerTotal);
        }
    }
    // The scale the kind gave it is where the pop-in ends.
    scene().tweens().scaleFrom(*o, Axes::xy(0, 0),
                               {.duration = kDureeApparition, .delay = float(delay) / 10.f});
    return o;
}

void _formeMenu::rearrange() {
    float s = 0;
    for (SceneObject* o : vivants(formesDuMenu)) {
        _forme* f = formeDe(o);
        if (!f) continue;
        f->positionXDansLeMenu = 0;
        // Slot height, with the shape centred in it. Two shapes of `tailleDansLeMenu` 10 with the
        // default gap give slots of 1.05, centres at 0.525 and 1.575, and a column height of 2.1.
        float a = f->tailleDansLeMenu / 10.f + margeEntreLesFormes;
        f->positionYDansLeMenu = s + a / 2;
        s += a;
        f->positionne();
        // The wrap test still reads the height of the previous layout.
        f->replaceSiBesoin(false);
    }
    hauteurDuMenu = s;
    masqueSousLeChapeau();
}

// Compares world boxes, so it must run after the shapes and the column have been moved. With no
// button, or with its collider inactive, `actif` is false and every shape is shown; so is a shape
// without a press area.
void _formeMenu::masqueSousLeChapeau() {
    const Collider* devant = chapeau ? chapeau->getComponent<Collider>() : nullptr;
    const bool actif = devant && devant->isActiveAndEnabled();
    const SceneObject* tenue = scene().pointerTarget();
    for (SceneObject* o : vivants(formesDuMenu)) {
        _forme* f = formeDe(o);
        if (!f) continue;
        const Collider* zone = f->zone_appui.get();
        const bool cachee =
            actif && zone && o != tenue && zone->worldBox().overlaps(devant->worldBox());
        f->montreDansLeMenu(!cachee);
    }
}

void _formeMenu::retireFormeDuMenu(SceneObject* f) {
    if (!f) return;
    // Leaves the column list before the new layout, which would otherwise still give it a slot.
    retire(formesDuMenu, f);
    formes.emplace_back(f);
    // Bring the scroll back into one loop of the column, so that it never drifts far.
    const float h = hauteurDuMenu;
    // With a zero height neither loop below could make progress. For a height of 21, y = 50
    // becomes 8 and y = −5 becomes 16.
    if (h > 0) {
        Vec3 p = object().position();
        while (p.y > h)
            p.y -= h;
        while (p.y < 0)
            p.y += h;
        object().setPosition(p);
    }
    creerForme(f, 1);
    rearrange();
    // Ends the column drag, which would otherwise go on moving the column under the same pointer.
    // This wrap pass comes after `hauteurDuMenu` was updated, unlike the one inside `rearrange`.
    if (_formeMenuScrolleur* s = scrolleur.get()) {
        s->dragEnCours = false;
        s->mouseDown = false;
        s->replace(false);
    }
}

void _formeMenu::detruitForme(SceneObject* f) {
    if (!f) return;
    // The object lives until the end of the frame, so it leaves the list first and no later
    // operation in this frame reaches it.
    retire(formes, f);
    f->destroy();
}

void _formeMenu::detruitToutesLesFormes() {
    // Taken from the sheet: other objects are named "Formes" too (a page of the about
    // window), and a scene-wide search could find one of them first.
    SceneObject* feuille = scene().find(objets::kFeuille);
    if (SceneObject* conteneur = feuille ? feuille->findChild(objets::kFormes) : nullptr)
        for (auto& enfant : conteneur->children())
            enfant->destroy();
    // Runs even when the container was not found, so the list is empty afterwards in either case.
    formes.clear();
}

void _formeMenu::supprimerFormesMenuSauf(SceneObject* f) {
    for (SceneObject* o : vivants(formesDuMenu)) {
        if (o == f) continue;
        retire(formes, o);
        o->destroy();
    }
    // The spared shape is dropped from the list too: it survives as an object, but `rearrange` no
    // longer places it.
    formesDuMenu.clear();
}

void _formeMenu::interditLeClic() {
    // The gesture component may be absent, since it removes itself from a shape thrown away at the
    // edge. Disabling one in mid-drag ends that gesture through its `onDisable`.
    for (SceneObject* o : vivants(formes))
        if (auto* g = o->getComponent<_formeMouseManager>()) g->setEnabled(false);
}

void _formeMenu::autoriseLeClic() {
    for (SceneObject* o : vivants(formes))
        if (auto* g = o->getComponent<_formeMouseManager>()) g->setEnabled(true);
}

void _formeMenu::desactiveToutesLesFormes() {
    // Inactive shapes stay in `formes`, which is how `activeToutesLesFormes` finds them again.
    for (SceneObject* o : vivants(formes))
        o->setActive(false);
}

void _formeMenu::activeToutesLesFormes() {
    for (SceneObject* o : vivants(formes))
        o->setActive(true);
}

void _formeMenu::afficheLesDessins() {
    float d = 0;
    for (SceneObject* o : vivants(formes)) {
        if (_forme* f = formeDe(o)) f->afficheDessin(false, d, false);
        // Grows even for an object without a `_forme`, so delays follow list position: 0, 0.2, 0.4
        // s.
        d += kEcartDessins;
    }
}

void _formeMenu::afficheLesDessinsApercu() {
    afficheLesDessins();
}

void _formeMenu::cache() {
    scene().tweens().moveTo(object(), {.x = kXCache},
                            {.duration = temps_de_la_transition, .space = Space::Local});
    // Switched off as the slide starts: a running drag sets local x to 0 each frame and would undo
    // it.
    if (_formeMenuScrolleur* s = scrolleur.get()) s->setEnabled(false);
}

// With the default 0.3 s transition, the slide starts after 0.15 s and ends at 0.45 s, while the
// scroller answers at once.
void _formeMenu::ouvre() {
    scene().tweens().moveTo(object(), {.x = 0},
                            {.duration = temps_de_la_transition,
                             .delay = temps_de_la_transition / 2,
                             .space = Space::Local});
    if (_formeMenuScrolleur* s = scrolleur.get()) s->setEnabled(true);
}

void _formeMenu::replace() {
    // Also cancels the scroll, and comes before the layout because the hiding test there depends
    // on where the column stands.
    object().setLocalPosition({0, 0, 0});
    rearrange();
}

void _formeMenu::retireDerniereForme() {
    std::vector<SceneObject*> liste = vivants(formesDuMenu);
    // The front of the list is the lowest slot; the replacement joins at the back, so repeated
    // calls work up through the column.
    if (!liste.empty()) retireFormeDuMenu(liste.front());
}

} // namespace pavo
