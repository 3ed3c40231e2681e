/*
 * Runs a small scene frame by frame with a chosen device orientation and checks what the
 * orientation manager turns, moves and tells the rest of the interface. The fixture builds the
 * objects, links them to the manager by name and then feeds it input through run and frame. A
 * change sets the manager's state within the frame and leaves the motion to tweens, so the tests
 * look at both the state and the tweens still running. Several tests first run half a second, so
 * that the tweens of the start are over before the turn under test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "composition/feuille.h"
#include "composition/forme.h"
#include "composition/forme_menu.h"
#include "composition/menu.h"
#include "orientation/orientation_ecran.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/platform.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"
#include "platform/files/field_io.h"
#include "recognition/forme_dessin_manager.h"
#include "sharing/fenetre_partager.h"
#include "shell/bouton_principal.h"
#include "shell/menu_principal.h"
#include "support/temp_dir.h"
#include "tutorial/tuto_manager.h"

namespace pavo {
namespace {

constexpr float kFrame = 1 / 60.f;

// The angle `actual` read as the same direction as `expected`, degrees.
void expectAngle(float actual, float expected, const std::string& what) {
    // The difference is wrapped, so a rotation of 90 passes for an expected -270: 90 + 270 = 360,
    // which wraps to 0.
    EXPECT_NEAR(wrapDegrees(actual - expected), 0, 0.05) << what << ": " << actual;
}

// Leaves z out; the tests check it apart where the depth matters.
void expectXY(Vec3 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

/// The interface the orientation manager turns, laid out as in the scene: a camera off
/// the origin (so that the horizon point h = (2, 1) is not zero), a horizon line under a
/// moved parent (so that its local move shows), the windows container, the trash, the
/// main button, a two-button main menu, the tutorial, the share window and the sheet.
class Orientation : public ::testing::Test {
protected:
    Orientation() : res(dir.str(), nullptr) {
        platform.resources = &res;
        platform.screenWidth = 1280;
        platform.screenHeight = 720;
        Log::clear();
        auto& cam = scene.create("Main Camera");
        cam.setPosition({2, 1, -10});
        cam.addComponent<Camera>()->orthographicSize = 5;

        auto& fond = scene.create("Fond");
        // With the parent at (3, 3), a line at local (0, 1) stands at world (3, 4), so a manager
        // that wrote world positions would fail the checks.
        fond.setPosition({3, 3, 0});
        ligne = &scene.create("LigneHorizon", &fond);
        fenetres = &scene.create("Fenetres");
        poubelle = &scene.create("Poubelle");
        feuille = scene.create("Feuille").addComponent<_feuille>();
        // The manager drops a turn while this is false, so the tests need it true unless they are
        // about that refusal.
        feuille->clicAutoriser = true;
        menu = scene.create("Menu").addComponent<_menu>();
        menuForme = scene.create("Menu_forme").addComponent<_formeMenu>();
        bouton = scene.create("Bouton_principal").addComponent<_boutonPrincipal>();
        auto& mp = scene.create("Menu_principal");
        menuPrincipal = mp.addComponent<_menuPrincipal>();
        boutonsMenu = {&scene.create("nouveau", &mp), &scene.create("enregistrer", &mp)};
        tuto = scene.create("Tuto").addComponent<_tutoManager>();
        auto& fp = scene.create("FenetrePartager");
        strip = &scene.create("Boutons", &fp);

        manager = cam.addComponent<_orientationEcran>();
        // The fields are given by object name, a child with its parent's name in front, so the
        // objects must exist before the loop below runs.
        const char* links[][2] = {{"ligneHorizon", "Fond/LigneHorizon"},
                                  {"fenetres", "Fenetres"},
                                  {"feuille", "Feuille"},
                                  {"menuForme", "Menu_forme"},
                                  {"menu", "Menu"},
                                  {"fenetrePartager", "FenetrePartager"},
                                  {"boutonPrincipal", "Bouton_principal"},
                                  {"menuPrincipal", "Menu_principal"},
                                  {"tuto", "Tuto"}};
        for (auto& [field, name] : links)
            EXPECT_TRUE(setField(*manager, field, name, nullptr)) << field;
        // Made last: it closes its own object, which name lookups then no longer find.
        partager = fp.addComponent<_fenetrePartager>();
    }

    /// A sheet shape of kind `forme` at world (x, y), in the palette's list.
    _formeDessinManager* shapeAt(const std::string& forme, float x, float y) {
        auto& o = scene.create("+" + forme);
        o.setPosition({x, y, 0});
        auto* dm = o.addComponent<_formeDessinManager>();
        auto* f = o.addComponent<_forme>();
        f->forme = forme;
        f->dansLeMenu = false;
        // A turn reaches the shapes through this list; one left out of it would not be recognised
        // again.
        menuForme->formes.push_back(&o);
        return dm;
    }

    // Feeds the same device orientation to each frame for the given time; an empty one stands for
    // a device lying flat.
    void run(float seconds, std::optional<int> device) {
        Input in;
        in.orientation = device;
        // The small margin absorbs the rounding of the summed floats, which could otherwise add a
        // frame. A run of kFrame gives exactly one frame, one of 0.5 s gives 30.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame)
            scene.frame(kFrame, in);
    }
    void frame(std::optional<int> device) { run(kFrame, device); }

    /// The tweens that a change starts on the turned and moved objects.
    std::size_t tweensRunning() {
        std::size_t n = scene.tweens().count(*ligne) + scene.tweens().count(*fenetres) +
                        scene.tweens().count(*poubelle) + scene.tweens().count(bouton->object()) +
                        scene.tweens().count(*strip);
        for (SceneObject* b : boutonsMenu)
            n += scene.tweens().count(*b);
        return n;
    }

    // The order of these members matters: res takes its path from dir and scene takes platform, so
    // both sources must be built first. Destruction goes the other way round, and the scene goes
    // before the platform it was given.
    test::TempDir dir;
    Resources res;
    Platform platform;
    Scene scene{platform};
    SceneObject* ligne;
    SceneObject* fenetres;
    SceneObject* poubelle;
    SceneObject* strip;
    std::vector<SceneObject*> boutonsMenu;
    _feuille* feuille;
    _menu* menu;
    _formeMenu* menuForme;
    _boutonPrincipal* bouton;
    _menuPrincipal* menuPrincipal;
    _tutoManager* tuto;
    _fenetrePartager* partager;
    _orientationEcran* manager;
};

// What one device orientation must lead to. The rows are played in order, each turn starting from
// where the row before ended.
struct Turn {
    int device;
    const char* nom;
    float angle;   // interface turn, degrees
    // This is haut times h, component by component: (1, 0) with h = (2, 1) gives (2, 0), and (0,
    // -1) gives (0, -1).
    Vec2 ligne;    // horizon line, local to its parent
    // Moves by h.x against haut in the two upright orientations, and stays at (0, 0) in the two
    // landscape ones.
    Vec2 fenetres; // windows container, world
    // The up direction (0, 1) turned by the angle: -90 gives (1, 0), -270 gives (-1, 0).
    Vec2 haut;     // normalizedPosition
};

// h = (2, 1): the camera's world point at the viewport centre.
const Turn kTurns[] = {
    {1, "PortraitUpsideDown", -90, {2, 0}, {-2, 0}, {1, 0}},
    {2, "LandscapeRight", -180, {0, -1}, {0, 0}, {0, -1}},
    {3, "Portrait", -270, {-2, 0}, {2, 0}, {-1, 0}},
    {0, "LandscapeLeft", 0, {0, 1}, {0, 0}, {0, 1}},
};

TEST_F(Orientation, StartsInLandscapeLeftOnceTheSceneRuns) {
    // 9999 is none of the four orientations, so even a first request for 0 counts as a change.
    EXPECT_EQ(manager->orientationInt, 9999);
    EXPECT_EQ(manager->orientation, "");
    run(0.5f, 0);
    EXPECT_EQ(manager->orientationInt, 0);
    EXPECT_EQ(manager->orientation, "LandscapeLeft");
    expectXY({manager->positionHorizon.x, manager->positionHorizon.y, 0}, {2, 1}, "horizon point");
    expectXY(ligne->localPosition(), {0, 1}, "line across the screen's up");
    // The fixture does not set this depth, so it is the manager's: -5 lies between the camera at
    // -10 and the objects at 0.
    EXPECT_FLOAT_EQ(fenetres->position().z, -5);
}

TEST_F(Orientation, EachQuarterTurnTurnsTheInterfaceByMinusNinetyIn04Seconds) {
    run(0.5f, 0);
    float previous = 0;
    for (const Turn& t : kTurns) {
        SCOPED_TRACE(t.nom);
        frame(t.device);
        EXPECT_EQ(manager->orientationInt, t.device);
        EXPECT_EQ(manager->orientation, t.nom);
        // Halfway the objects are on their way, turning the negative way round.
        run(0.05f, t.device);
        // Measured from the angle before the turn and wrapped, so the last row, from -270 to 0,
        // also reads as a negative turn: it passes through -315, which is -45 from its start, and
        // not back through -135.
        float mid = wrapDegrees(ligne->rotation() - previous);
        EXPECT_LT(mid, -1) << "turns clockwise";
        EXPECT_GT(mid, -89) << "not there yet";
        // The turning frame and the three after it are already spent; 21 more make 25 frames,
        // about 0.417 s, one frame more than a 0.4 s tween needs.
        run(0.35f, t.device);
        EXPECT_EQ(tweensRunning(), 0u) << "every tween lasts 0.4 s";
        for (SceneObject* o : {ligne, fenetres, poubelle, &bouton->object()})
            expectAngle(o->rotation(), t.angle, o->name());
        for (SceneObject* b : boutonsMenu)
            expectAngle(b->rotation(), t.angle, b->name());
        // Compared as a number and not as a direction: the button must keep -270 here, where 90
        // would look the same on screen.
        EXPECT_EQ(bouton->baseRotation, int(t.angle));
        expectXY(ligne->localPosition(), t.ligne, "horizon line");
        EXPECT_FLOAT_EQ(ligne->localPosition().z, 0);
        expectXY(fenetres->position(), t.fenetres, "windows container");
        EXPECT_FLOAT_EQ(fenetres->position().z, -5);
        EXPECT_EQ(manager->normalizedPosition, t.haut);
        previous = t.angle;
    }
}

TEST_F(Orientation, FlatOrTheSameOrientationCausesNoWork) {
    run(0.5f, 3);
    ASSERT_EQ(manager->orientationInt, 3);
    // Made after the start has settled, so a recognition seen below could only come from the
    // frames under test.
    _formeDessinManager* dm = shapeAt("Rond", 5, 0);
    tuto->step = 8; // waits for a turn
    // First a flat device, then the orientation already in force: neither may count as a change.
    for (std::optional<int> device : {std::optional<int>{}, std::optional<int>{3}}) {
        run(0.3f, device);
        EXPECT_EQ(manager->orientationInt, 3);
        EXPECT_EQ(tweensRunning(), 0u);
        EXPECT_EQ(tuto->step, 8) << "the tutorial was not told";
        // A recognition would set timeClique, so a value still negative shows that none was asked
        // for.
        EXPECT_LT(dm->timeClique, 0) << "the shape was not recognised again";
        expectAngle(ligne->rotation(), -270, "line");
    }
    // From 3 to 0 is a change, and the same frame must take the tutorial from step 8 straight to
    // step 10.
    frame(0);
    EXPECT_EQ(tuto->step, 10) << "a real turn tells the tutorial";
}

TEST_F(Orientation, ATurnHasEveryShapeRecognisedAgainWithTheNewOrientation) {
    run(0.5f, 0);
    _formeDessinManager* haut = shapeAt("Rectangle", 5, 0);
    _formeDessinManager* bas = shapeAt("Rectangle", -5, 0);
    // With h.x = 2 the limit is 2.6, so x = 5 is above and x = -5 below. Both shapes have y = 0,
    // so the new axis alone tells them apart.
    frame(1); // up is now +x: x > h.x + 0.6 is above the horizon
    EXPECT_EQ(haut->rotationEcran, 1);
    EXPECT_EQ(haut->nom, "Rectangle-Jaune-Haut-Grand-1");
    EXPECT_EQ(bas->nom, "Rectangle-Jaune-Bas-Grand-1");
    // One after the other: 0 s and 0.2 s, each with the recognition wait.
    EXPECT_FLOAT_EQ(haut->timeAvantAffichage, 0.4f);
    // The wait is 0.4 s and the delay follows the order of menuForme's list: the second shape gets
    // 0.2 + 0.4 = 0.6.
    EXPECT_FLOAT_EQ(bas->timeAvantAffichage, 0.6f);
}

TEST_F(Orientation, ATurnWhileTheSheetRefusesClicksWaitsUntilTheyAreAllowed) {
    feuille->clicAutoriser = false;
    run(0.5f, 0);
    EXPECT_EQ(manager->orientationInt, 9999) << "the start's request is dropped too";
    feuille->clicAutoriser = true;
    frame(0);
    ASSERT_EQ(manager->orientationInt, 0);
    // Lets the tweens of the accepted turn end, so that the count of 0 below speaks of the refused
    // one.
    run(0.5f, 0);

    feuille->clicAutoriser = false;
    run(0.5f, 3);
    // A refused turn must leave the old number in place. The device still says 3 on the next
    // frame, and the difference from 0 is what brings the turn about once clicks are allowed.
    EXPECT_EQ(manager->orientationInt, 0);
    EXPECT_EQ(tweensRunning(), 0u);
    expectAngle(ligne->rotation(), 0, "line unchanged");
    feuille->clicAutoriser = true;
    frame(3);
    EXPECT_EQ(manager->orientationInt, 3) << "the first frame after clicks are allowed";
    EXPECT_GT(tweensRunning(), 0u);
}

TEST_F(Orientation, TourneSimulationStepsToTheNextOrientation) {
    // The start's own request falls into this one refused frame and is lost; with no device
    // orientation either, the manager is still at 9999 when the steps begin.
    feuille->clicAutoriser = false;
    frame({});
    feuille->clicAutoriser = true;
    ASSERT_EQ(manager->orientationInt, 9999);
    // Both ends of the range are covered: 9999 leads to 0, and 3 wraps back to 0.
    const int expected[] = {0, 1, 2, 3, 0};
    for (int e : expected) {
        // Called by name on the object, with no frame between the calls, so each step must change
        // the state at once while the tweens of the step before are still pending.
        ASSERT_TRUE(scene.dispatch(manager->object(), "tourneSimulation"));
        EXPECT_EQ(manager->orientationInt, e);
    }
}

TEST_F(Orientation, ANumberOutsideTheFourOrientationsIsIgnored) {
    run(0.5f, 0);
    // The numbers just outside 0 to 3 on either side, and the starting value, which may not be
    // asked for as an orientation.
    for (int bad : {-1, 4, 9999}) {
        manager->changeOrientation(bad);
        EXPECT_EQ(manager->orientationInt, 0);
        EXPECT_EQ(manager->orientation, "LandscapeLeft");
    }
}

// None of the manager's links is set here, the sheet included. With no sheet to refuse clicks the
// turn must go through and update the state, with nothing to move.
TEST_F(Orientation, MissingPartsOfTheInterfaceAreSkipped) {
    Scene bare(platform);
    auto& cam = bare.create("Main Camera");
    cam.addComponent<Camera>();
    auto* m = cam.addComponent<_orientationEcran>();
    Input in;
    in.orientation = 2;
    bare.frame(kFrame, in);
    EXPECT_EQ(m->orientationInt, 2);
    EXPECT_EQ(m->orientation, "LandscapeRight");
    EXPECT_EQ(m->normalizedPosition, (Vec2{0, -1}));
}

// The share window's strip follows the screen's bottom edge: the camera sees x in
// [2 - 8.89, 2 + 8.89] and y in [-4, 6], so its corner (0, 0) is at (-6.89, -4).
TEST_F(Orientation, TheShareWindowStripSlidesToTheNewBottomLine) {
    // The window stays closed for the whole test, so the strip has to be moved while it is
    // inactive.
    EXPECT_FALSE(partager->object().activeSelf()) << "the window starts closed";
    EXPECT_FALSE(strip->activeSelf());
    // The view is 5 units high each way and 5 * 1280 / 720 = 8.89 wide each way, around (2, 1).
    const float coinX = 2 - 5.f * 1280 / 720, coinY = -4;
    struct Case {
        int device;
        bool visibles;
        Vec2 strip;
    };
    // Taking h from the corner gives minus half the view: -4 - 1 = -5 in landscape, -6.89 - 2 =
    // -8.89 upright. Hidden buttons lie 4 lower, at -9 and -12.89.
    const Case cases[] = {
        {0, false, {-4.4f, coinY - 1 - 4}},
        {3, false, {-4.4f, coinX - 2 - 4}},
        {1, true, {-4.4f, coinX - 2}},
        {2, true, {-4.4f, coinY - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        partager->boutonsVisibles = c.visibles;
        frame(c.device);
        // Seven frames after the change, about 0.117 s, the slide must still be running.
        run(0.1f, c.device);
        EXPECT_GT(scene.tweens().count(*strip), 0u) << "it slides over 0.2 s";
        // Nine more frames make 0.267 s, past the strip's 0.2 s. The 0.4 s turns of the other
        // objects are still under way when the next case starts, which the strip must not mind.
        run(0.15f, c.device);
        expectXY(strip->localPosition(), c.strip, "strip");
    }
}

TEST(MainButtonTurn, DropsTheOpenMenusHalfTurn) {
    Platform platform;
    Scene scene(platform);
    auto& o = scene.create("Bouton_principal");
    auto* b = o.addComponent<_boutonPrincipal>();
    o.setLocalEulerAngles({0, 0, 180}); // the menu is open
    // The half turn must be dropped and not added to the new angle: 180 - 90 would leave the
    // button at 90 instead of -90.
    b->effectueRotation(-90, 0.4f);
    EXPECT_EQ(b->baseRotation, -90);
    // 30 frames are 0.5 s, enough for the 0.4 s turn to end.
    for (int i = 0; i < 30; ++i)
        scene.frame(kFrame, {});
    expectAngle(o.rotation(), -90, "button");
}

} // namespace
} // namespace pavo
