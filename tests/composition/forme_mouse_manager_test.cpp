/*
 * Plays finger gestures frame by frame on shapes and checks what a press, a hold, a drag and a
 * release lead to. Time held separates a tap, which turns a sheet shape, from a longer press that
 * changes its colour; the place of release separates keeping a shape from throwing it away. A
 * gesture also reaches the palette frame, which slides off during a hold, the drawing search and
 * the tutorial's step. The last tests call the tutorial's hooks directly, with a table of steps
 * and then with counters carried from call to call.
 */
#include "composition/forme_mouse_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/collider.h"
#include "platform/engine/physics.h"
#include "platform/engine/rigidbody.h"
#include "recognition/forme_dessin_manager.h"
#include "support/shape_scene.h"
#include "tutorial/tuto_manager.h"

namespace pavo {
namespace {

using test::ShapeScene;

// The screen shows x −10..10: the palette band ends at x −8, the trash edge at x −9.
struct Gestes : ::testing::Test {
    // The tutorial object has to exist before the first frame, in which components start and look
    // for what they work with.
    Gestes() {
        tuto = &w.scene->create("Tuto");
        tutoManager = tuto->addComponent<_tutoManager>();
        w.frame(); // everything starts
    }
    _forme& surLaFeuille(int kind, Vec2 at) {
        _forme& f = w.formeSurLaFeuille(kind, at);
        f.sound_tourne = {ShapeScene::son("Sons/tourne")};
        f.sound_change_de_couleur = ShapeScene::son("Sons/couleur");
        f.sound_poubelle = ShapeScene::son("Sons/poubelle");
        // This shape was not taken from the palette, so it is listed by hand; the menu's click
        // switch and its removal of shapes work on that list. The frame after it starts the
        // gesture component before a test presses.
        w.palette->formes.emplace_back(&f.object());
        w.frame(); // its gestures start
        return f;
    }
    /// Press at `at`, hold for `frames` frames there, release there.
    void appuie(Vec2 at, int frames) {
        // The press has a frame of its own, so the release comes `frames + 1` frames after it,
        // which matters for the time limits tested below.
        w.frame(true, at);
        w.frames(frames, true, at);
        w.frame(false, at);
    }
    int combien(const std::string& clip) const {
        int n = 0;
        for (auto& s : w.sonsJoues())
            n += s == clip;
        return n;
    }
    /// The palette shape nearest the middle of the screen's height.
    SceneObject* enVue() const {
        // References to destroyed shapes give null and are skipped. The column is taller than the
        // screen, so a shape near y 0 is one the pointer can reach.
        SceneObject* best = nullptr;
        for (auto& r : w.palette->formesDuMenu)
            if (SceneObject* o = r.get();
                o && (!best || std::abs(o->position().y) < std::abs(best->position().y)))
                best = o;
        return best;
    }
    // Mass tells whether a shape is held: 1 under the finger, 99999 at rest, where a light shape
    // bumping into it hardly moves it.
    static float masse(const _forme& f) { return f.object().getComponent<Rigidbody>()->mass; }
    static const _formeDessinManager& dessin(const _forme& f) {
        return *f.object().getComponent<_formeDessinManager>();
    }

    ShapeScene w;
    SceneObject* tuto = nullptr;
    _tutoManager* tutoManager = nullptr;
};

TEST_F(Gestes, AQuickTapTurnsASheetShapeOnceAndSearchesItsDrawing) {
    _forme& f = surLaFeuille(3, {4, 0});
    // Step 3 is chosen because both halves of the gesture act on it: the press takes it back to 2
    // and the first turn then takes it to 4.
    tutoManager->step = 3;
    w.frame(true, {4, 0});
    w.frames(3, true, {4, 0});
    EXPECT_FLOAT_EQ(f.object().position().z, -5) << "a held shape comes to the front";
    EXPECT_FLOAT_EQ(masse(f), 1);
    EXPECT_EQ(tutoManager->step, 2) << "the press sends the tutorial back";
    w.frame(false, {4, 0});
    EXPECT_EQ(f.rotationInt, 1);
    EXPECT_EQ(combien("Sons/tourne"), 1);
    EXPECT_EQ(dessin(f).nom, "Triangle-Jaune-Bas-Grand-1");
    // A click time above zero means a drawing was asked for; shapes that have not asked yet have a
    // negative one.
    EXPECT_GT(dessin(f).timeClique, 0);
    EXPECT_EQ(tutoManager->step, 4) << "the turn moves it on";
    EXPECT_FLOAT_EQ(masse(f), 99999);
    w.frames(60);
    EXPECT_NEAR(f.object().rotation(), 90, 1e-3f) << "turned smoothly";
}

TEST_F(Gestes, ReleaseTimeDecidesBetweenTapDrawingOnlyAndColourChanges) {
    struct Cas {
        int frames;   // held still, after the press frame
        int tours;    // quarter turns on release
        int couleurs; // colour changes while held
    };
    // Press at 1/60 s, release `frames + 1` frames later. A tap is a release sooner than
    // 0.2 s (12 frames) after the press, a hold more than 0.5 s (30 frames) held still:
    // the frame that lands on either time does not count yet.
    const Cas cas[] = {{5, 1, 0},  {10, 1, 0}, {11, 0, 0}, {17, 0, 0},
                       {28, 0, 0}, {30, 0, 0}, {31, 0, 1}, {71, 0, 2}};
    // Shapes from earlier rows stay on the sheet, so successive ones are placed 2 units apart,
    // from -7 to 7, and a press touches its own shape only.
    float x = -7;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.frames);
        _forme& f = surLaFeuille(0, {x, 2});
        // The sound log is not cleared between rows, so changes are counted from here.
        int avant = combien("Sons/couleur");
        appuie({x, 2}, c.frames);
        EXPECT_EQ(f.rotationInt, c.tours);
        EXPECT_EQ(combien("Sons/couleur") - avant, c.couleurs);
        EXPECT_GT(dessin(f).timeClique, 0) << "every release on the sheet searches";
        x += 2;
    }
}

TEST_F(Gestes, HoldingASheetShapeSlidesThePaletteAwayAndTheReleaseBringsItBack) {
    _forme& f = surLaFeuille(1, {3, 0});
    SceneObject* menu = w.scene->find("Menu");
    // The palette's resting x, against which both the slide of 2 units to the left and the return
    // are measured.
    float repos = w.cadre->startPosition.x;
    w.frame(true, {3, 0});
    w.frames(22, true, {3, 0}); // 0.38 s
    EXPECT_FALSE(w.cadre->menuCacher);
    // Together with the check before it, this places the start of the slide between 0.38 and 0.45
    // s of holding still, ahead of the first colour change.
    w.frames(5, true, {3, 0}); // 0.45 s
    EXPECT_TRUE(w.cadre->menuCacher);
    ASSERT_TRUE(w.cadre->poubelle);
    EXPECT_TRUE(w.cadre->poubelle->activeSelf()) << "the trash comes in";
    w.frames(20, true, {3, 0});
    EXPECT_NEAR(menu->position().x, repos - 2, 1e-3f);
    w.frame(false, {3, 0});
    // The flag flips on release, but the movement back waits well over a second, so flag and
    // position disagree for a while.
    EXPECT_FALSE(w.cadre->menuCacher);
    w.frames(85); // 1.4 s: the frame has not started back yet
    EXPECT_NEAR(menu->position().x, repos - 2, 1e-3f);
    w.frames(30);
    EXPECT_NEAR(menu->position().x, repos, 1e-2f);
    EXPECT_EQ(f.rotationInt, 0);
}

// A window opens over the sheet while a shape is held still, and closes after the finger
// is lifted: the gesture ended when the shape stopped answering.
TEST_F(Gestes, SwitchedOffMidGestureTheGestureEndsThere) {
    _forme& f = surLaFeuille(1, {3, 0});
    SceneObject* menu = w.scene->find("Menu");
    w.frame(true, {3, 0});
    w.frames(27, true, {3, 0}); // past the hide time, before the first colour change
    ASSERT_TRUE(w.cadre->menuCacher);
    // This disables the gesture component under the finger. The release below comes while it is
    // still off, so the shape cannot count on that release to end the hold.
    w.palette->interditLeClic();
    w.frames(5, true, {3, 0});
    w.frame(false, {3, 0});
    w.palette->autoriseLeClic();
    // Had the hold survived, the 120 frames that follow, two seconds, would be long enough for
    // several colour changes.
    int couleur = f.couleurInt;
    w.frames(120);
    EXPECT_EQ(f.couleurInt, couleur) << "not held any more";
    EXPECT_NEAR(menu->position().x, w.cadre->startPosition.x, 1e-2f) << "the palette is back";
}

TEST_F(Gestes, APaletteShapeIgnoresATapButChangesColourWhenHeldStill) {
    w.palette->creerBarreDeForme();
    // The twentieth shape starts growing 1.9 s after the first, so 2.5 s leaves the whole column
    // at full size.
    w.frames(150); // every shape has popped in
    SceneObject* o = enVue();
    _forme& f = *o->getComponent<_forme>();
    // Palette shapes do not pass through `surLaFeuille`, so the sound to be counted is set here.
    f.sound_change_de_couleur = ShapeScene::son("Sons/couleur");
    Vec2 at = o->position().xy();
    int tour = f.rotationInt;
    appuie(at, 3);
    EXPECT_EQ(f.rotationInt, tour);
    EXPECT_TRUE(f.dansLeMenu);
    EXPECT_LT(dessin(f).timeClique, 0) << "no drawing for a palette shape";
    // The release comes 34/60 = 0.57 s after the press, just past the half second, which is enough
    // for one change and no more.
    appuie(at, 33); // 0.56 s
    EXPECT_EQ(combien("Sons/couleur"), 1);
    EXPECT_TRUE(f.dansLeMenu);
}

TEST_F(Gestes, DraggingPastTwoUnitsFromTheEdgeTakesAShapeOutOnce) {
    w.palette->creerBarreDeForme();
    w.frames(150);
    SceneObject* o = enVue();
    _forme& f = *o->getComponent<_forme>();
    Vec2 at = o->position().xy();
    tutoManager->step = 1;
    w.frame(true, at);
    // Up and down inside the band: it follows the finger and stays in the palette.
    w.frame(true, {at.x + 1, at.y + 1.5f});
    w.frame(true, {at.x + 1, at.y - 1});
    EXPECT_TRUE(f.dansLeMenu);
    EXPECT_NEAR(o->position().x, at.x + 1, 1e-4f);
    EXPECT_NEAR(o->position().y, at.y - 1, 1e-4f);
    // The band is 2 units wide from the screen edge at -10, so it ends at -8. At -7.9 the shape
    // has just left it and is handed to the sheet while still held.
    w.frame(true, {-7.9f, at.y}); // 2.1 units from the edge
    EXPECT_FALSE(f.dansLeMenu);
    EXPECT_EQ(o->parent(), w.formes);
    EXPECT_EQ(tutoManager->step, 2);
    // Going back over the band and out again must neither return the shape to the palette nor take
    // it a second time, which would add another entry and another replacement.
    w.frame(true, {-9.5f, at.y});
    w.frame(true, {5, 1});
    w.frame(true, {5, 1});
    EXPECT_EQ(w.palette->formes.size(), 1u) << "taken once";
    EXPECT_EQ(w.palette->formesDuMenu.size(), 20u);
    EXPECT_NEAR(o->position().x, 5, 1e-4f);
    EXPECT_NEAR(o->position().y, 1, 1e-4f);
    w.frame(false, {5, 1});
    EXPECT_GT(dessin(f).timeClique, 0);
}

TEST_F(Gestes, ReleasedAtTheLeftEdgeTheShapeIsThrownAwayWithoutADrawing) {
    _forme& f = surLaFeuille(2, {2, 0});
    ObjectRef o = &f.object();
    w.frame(true, {2, 0});
    // The trash edge is x -9, so -9.2 is just beyond it. The half second spent there also hides
    // the palette, which the release must still bring back.
    w.frames(30, true, {-9.2f, 0});
    w.frame(false, {-9.2f, 0});
    EXPECT_LT(dessin(f).timeClique, 0) << "no drawing searched";
    EXPECT_FALSE(w.cadre->menuCacher) << "the palette still comes back";
    w.frame();
    EXPECT_EQ(combien("Sons/poubelle"), 1);
    // One frame after the release the shape can no longer be picked up: its gestures are gone and
    // nothing is found at its place. The object itself lives on for about half a second before it
    // is destroyed and leaves the list.
    EXPECT_EQ(o->getComponent<_formeMouseManager>(), nullptr) << "gestures removed";
    EXPECT_TRUE(w.scene->physics().objectsAt(o->position().xy()).empty());
    w.frames(32);
    EXPECT_FALSE(o);
    EXPECT_TRUE(w.palette->formes.empty());
}

TEST_F(Gestes, AShapeReleasedJustRightOfTheEdgeStays) {
    _forme& f = surLaFeuille(2, {2, 0});
    ObjectRef o = &f.object();
    w.frame(true, {2, 0});
    w.frames(5, true, {-8.9f, 0});
    w.frame(false, {-8.9f, 0});
    EXPECT_GT(dessin(f).timeClique, 0);
    // Longer than a thrown shape lasts after its release, so a reference that is still valid means
    // this one was kept.
    w.frames(40);
    EXPECT_TRUE(o);
}

TEST_F(Gestes, SwitchedOffGesturesIgnoreThePointer) {
    _forme& f = surLaFeuille(0, {3, 3});
    f.object().getComponent<_formeMouseManager>()->setEnabled(false);
    appuie({3, 3}, 3);
    EXPECT_EQ(f.rotationInt, 0);
    EXPECT_LT(dessin(f).timeClique, 0);
}

TEST(TutoManager, GestureHooksMoveOnlyTheirSteps) {
    struct Cas {
        int step;
        void (_tutoManager::*hook)();
        int apres;
        const char* ecranCache; // the screen the hook hides, or null
    };
    // Rows give a starting step, the hook called, the step expected after it and the screen
    // hidden. Rows with no screen are steps the hook must leave alone. `commenceDrag` goes
    // backwards, from 3 to 2 and from 7 to 6.
    const Cas cas[] = {
        {0, &_tutoManager::retireFormeDuMenu, 2, "Tuto_0"},
        {1, &_tutoManager::retireFormeDuMenu, 2, "Tuto_0"},
        {3, &_tutoManager::retireFormeDuMenu, 3, nullptr},
        {3, &_tutoManager::commenceDrag, 2, "Tuto_1"},
        {7, &_tutoManager::commenceDrag, 6, "Tuto_3"},
        {5, &_tutoManager::commenceDrag, 5, nullptr},
        {2, &_tutoManager::tourneUneForme, 4, "Tuto_1"},
        {4, &_tutoManager::tourneUneForme, 4, nullptr},
        {5, &_tutoManager::deposeForme, 6, "Tuto_2"},
        {6, &_tutoManager::deposeForme, 6, nullptr},
        {7, &_tutoManager::changeCouleur, 8, "Tuto_3"},
        {8, &_tutoManager::changeCouleur, 8, nullptr},
        {8, &_tutoManager::changeOrientation, 10, "Tuto_4"},
        {9, &_tutoManager::changeOrientation, 10, "Tuto_4"},
        {12, &_tutoManager::changeOrientation, 12, nullptr},
        {99, &_tutoManager::retireFormeDuMenu, 99, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.step);
        // A new scene per row keeps the manager's counters at their initial values; a second turn
        // or colour change would lead to a different step.
        Platform p;
        Scene s(p);
        auto& t = s.create("Tuto");
        for (int n = 0; n < 5; ++n)
            s.create("Tuto_" + std::to_string(n), &t);
        auto* tm = t.addComponent<_tutoManager>();
        s.frame(1 / 60.f, Input{}); // it starts, finds its screens and hides them
        // Starting hid the screens, so they are shown again; one that is inactive after the call
        // was hidden by the hook.
        for (auto& ecran : t.children())
            ecran->setActive(true);
        tm->step = c.step;
        // An arbitrary non-zero time: a hook that acts resets it to 0, one that ignores the step
        // leaves 40.
        tm->time = 40;
        (tm->*c.hook)();
        EXPECT_EQ(tm->step, c.apres);
        EXPECT_EQ(tm->time, c.ecranCache ? 0 : 40);
        for (int n = 0; n < 5; ++n) {
            std::string nom = "Tuto_" + std::to_string(n);
            // Only the named screen may be hidden; for rows without one, all five must still be
            // showing.
            EXPECT_EQ(t.findChild(nom)->activeSelf(), !c.ecranCache || nom != c.ecranCache) << nom;
        }
    }
}

TEST(TutoManager, CountersDecideWhereTurnsAndColourChangesLead) {
    Platform p;
    Scene s(p);
    // One manager serves the whole test, so its counters carry over between calls. It has no
    // screens, and the hooks still have to work.
    auto* tm = s.create("Tuto").addComponent<_tutoManager>();
    tm->step = 3;
    tm->tourneUneForme();
    EXPECT_EQ(tm->step, 4) << "the first turn";
    tm->step = 2;
    tm->tourneUneForme();
    EXPECT_EQ(tm->step, 2) << "a later turn waits again";
    EXPECT_EQ(tm->formeTourne, 2);
    tm->step = 6;
    tm->changeCouleur();
    EXPECT_EQ(tm->step, 8);
    // The same hook as above, now on its second call: the first colour change leads from 6 to 8,
    // this one from 7 back to 6.
    tm->step = 7;
    tm->changeCouleur();
    EXPECT_EQ(tm->step, 6);
    EXPECT_EQ(tm->couleurChange, 2);
    tm->step = 5;
    // Set as if one shape had already been put down. The call still counts, raising it to 2, but
    // the step stays at 5.
    tm->formeDepose = 1;
    tm->deposeForme();
    EXPECT_EQ(tm->step, 5) << "only the first release moves on";
    EXPECT_EQ(tm->formeDepose, 2);
    // Shows that the hook can also be reached by its operation name, not just by a direct call.
    EXPECT_TRUE(s.dispatch(tm->object(), "changeOrientation"));
}

} // namespace
} // namespace pavo
