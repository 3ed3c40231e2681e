/*
 * Checks that the stored preferences are wiped only after a confirmation, and that the debug
 * object keeps its place in the view. SetUp fills the store, loads the scene and sends
 * "viderPlayerPrefs", so every test begins with that request already made.
 */
#include "app/debug_reset.h"

#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "support/app_scene.h"

namespace pavo::test {
namespace {

class DebugResetTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.prefs.setInt("nombreDePartie", 5);
        s.prefs.setInt("dessinEnregistrer", 1);
        s.prefs.setString("dessin_0", "0;0;1;2;0;1");
        s.prefs.setString("language", "FRENCH");
        s.prefs.setString("p1_nom", "Lou");
        s.charge(R"(<Object name="Debug"><BoxCollider size="1 1"/><_DEBUG/></Object>)");
        // Taken after loading, so that entries written while the scene loads would count as part
        // of the store to keep.
        avant = s.prefs.all();
        s.scene->dispatch(*s.objet("Debug"), "viderPlayerPrefs");
        s.frame();
    }
    AppScene s;
    std::vector<Prefs::Entry> avant;
};

TEST_F(DebugResetTest, ConfirmationEmptiesTheWholeStore) {
    ASSERT_NE(s.objet("FenetreValidation"), nullptr);
    EXPECT_EQ(s.prefs.all(), avant) << "nothing goes before the answer";
    s.tap({2, -1});
    s.wait(0.3f);
    EXPECT_TRUE(s.prefs.all().empty());
    EXPECT_FALSE(s.prefs.hasKey("nombreDePartie")) << "the next start is a first start";
    EXPECT_EQ(s.messageAide(), "Dessins enregistrés supprimés.");
}

TEST_F(DebugResetTest, CancelAndBackgroundKeepTheStore) {
    // The first point is the cancel button, the second a spot on the background away from both
    // buttons.
    for (Vec2 ou : {Vec2{-2, -1}, Vec2{6, 3}}) {
        SCOPED_TRACE(ou.x);
        s.tap(ou);
        s.wait(0.3f);
        EXPECT_EQ(s.objet("FenetreValidation"), nullptr);
        EXPECT_EQ(s.prefs.all(), avant);
        // Asks again, because the tap closed the dialog and the next point needs an open one.
        s.scene->dispatch(*s.objet("Debug"), "viderPlayerPrefs");
        s.frame();
    }
}

TEST_F(DebugResetTest, StaysAtTheBottomRightCornerOfTheView) {
    Camera& cam = *s.scene->mainCamera();
    Vec3 coin = cam.viewportToWorld({1, 0, 18}) + Vec3{-1.5f, 1.5f, 0};
    Vec3 p = s.objet("Debug")->position();
    EXPECT_NEAR(p.x, coin.x, 1e-4);
    EXPECT_NEAR(p.y, coin.y, 1e-4);
    EXPECT_NEAR(p.z, coin.z, 1e-4);
    // The corner computed above is kept, so the expected shift of 3 and 2 relies on the camera
    // having started at x 0, y 0. The object follows during the next frame.
    cam.object().setPosition({3, 2, -10});
    s.frame();
    EXPECT_NEAR(s.objet("Debug")->position().x, coin.x + 3, 1e-4);
    EXPECT_NEAR(s.objet("Debug")->position().y, coin.y + 2, 1e-4);
}

} // namespace
} // namespace pavo::test
