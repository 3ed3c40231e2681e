/*
 * Checks how the _menu component slides the palette frame off to the left while the trash rises
 * into view, and the reverse. The tests start a slide with cacheMenu, ouvreMenu or toogleMenu, let
 * simulated time pass with s.wait, then compare positions with the startPosition saved by the
 * component. menuCacher changes as soon as a call is made, while the movement follows after its
 * delay, so flag and position are checked separately.
 */
#include "composition/menu.h"

#include <gtest/gtest.h>

#include "platform/engine/tween.h"
#include "support/palette_scene.h"

namespace pavo {
namespace {

using test::PaletteScene;

// The frame is read in world space but the trash in local space, where -2 is put away and 0 is in
// view.
struct Menu : ::testing::Test {
    float cadreX() { return s.objet("Menu").position().x; }
    float poubelleY() { return poubelle().localPosition().y; }
    SceneObject& poubelle() { return *s.cadre().poubelle.get(); }
    PaletteScene s;
};

TEST_F(Menu, RestsAtTheBottomLeftCornerWithTheTrashPutAway) {
    // Viewport (0, 0) is the bottom left of the screen, taken at depth 5; the frame rests a fixed
    // margin inside it.
    Vec3 corner = s.camera().viewportToWorld({0, 0, 5});
    Vec3 rest = s.cadre().startPosition;
    EXPECT_NEAR(rest.x, corner.x + 0.75f, 1e-4f);
    EXPECT_NEAR(rest.y, corner.y + 0.55f, 1e-4f);
    EXPECT_NEAR(rest.z, corner.z, 1e-4f);
    EXPECT_EQ(s.objet("Menu").position(), rest);
    ASSERT_TRUE(s.cadre().poubelle);
    EXPECT_FALSE(poubelle().activeSelf());
    EXPECT_FALSE(s.cadre().menuCacher);
}

TEST_F(Menu, HidingSlidesTheFrameTwoUnitsLeftAndRaisesTheTrashJustAfter) {
    const float x0 = s.cadre().startPosition.x;
    s.cadre().cacheMenu(0);
    EXPECT_TRUE(s.cadre().menuCacher);
    EXPECT_TRUE(poubelle().activeSelf());
    s.wait(0.05f);
    EXPECT_LT(cadreX(), x0 - 1) << "exponential ease-out: most of the way already";
    EXPECT_NEAR(poubelleY(), -2, 1e-4f) << "the trash waits 0.1 s";
    s.wait(0.15f);
    EXPECT_NEAR(cadreX(), x0 - 2, 1e-4f);
    EXPECT_GT(poubelleY(), -2);
    s.wait(0.1f);
    EXPECT_NEAR(poubelleY(), 0, 1e-4f);

    // The second call must add no tween, which would otherwise slide the frame another two units.
    const std::size_t tweens = s.scene->tweens().count(s.objet("Menu"));
    s.cadre().cacheMenu(0); // already away: ignored
    EXPECT_EQ(s.scene->tweens().count(s.objet("Menu")), tweens);
    EXPECT_NEAR(cadreX(), x0 - 2, 1e-4f);
}

TEST_F(Menu, ShowingAgainWaitsAndSendsTheTrashDownFirst) {
    const float x0 = s.cadre().startPosition.x;
    s.cadre().cacheMenu(0);
    s.wait(0.5f);
    s.cadre().ouvreMenu(1.5f);
    EXPECT_FALSE(s.cadre().menuCacher);
    // Both are still in place at 1.35 s: the delay of 1.5 s holds back the frame, and the trash
    // leaves slightly earlier.
    s.wait(1.35f);
    EXPECT_NEAR(cadreX(), x0 - 2, 1e-4f);
    EXPECT_NEAR(poubelleY(), 0, 1e-4f);
    s.wait(0.1f); // 1.45 s: the trash has begun to go, the frame not yet
    EXPECT_LT(poubelleY(), -0.5f);
    EXPECT_NEAR(cadreX(), x0 - 2, 1e-4f);
    s.wait(0.3f);
    EXPECT_NEAR(cadreX(), x0, 1e-4f);
    EXPECT_NEAR(poubelleY(), -2, 1e-4f);
    EXPECT_TRUE(poubelle().activeSelf()) << "shown once, it stays active below";
}

TEST_F(Menu, HidingAgainBeforeThePaletteCameBackKeepsTheTrashInView) {
    const float x0 = s.cadre().startPosition.x;
    s.cadre().cacheMenu(0);
    s.wait(0.5f);
    s.cadre().ouvreMenu(1.5f);
    s.wait(0.5f);
    // Accepted because ouvreMenu has already cleared menuCacher, although nothing has moved yet.
    // It must cancel both waiting movements.
    s.cadre().cacheMenu(0); // a new drag during the wait
    // Well past the time when the cancelled opening would have finished.
    s.wait(2);
    EXPECT_NEAR(cadreX(), x0 - 2, 1e-4f);
    EXPECT_NEAR(poubelleY(), 0, 1e-4f);
}

TEST_F(Menu, ToggleAndTurnTheTrash) {
    const float x0 = s.cadre().startPosition.x;
    s.cadre().toogleMenu();
    EXPECT_TRUE(s.cadre().menuCacher);
    s.wait(0.5f);
    s.cadre().toogleMenu();
    EXPECT_FALSE(s.cadre().menuCacher);
    s.wait(0.5f);
    EXPECT_NEAR(cadreX(), x0, 1e-4f);

    s.cadre().effectueRotation(-90, 0.4f);
    s.wait(0.2f);
    EXPECT_LT(poubelle().rotation(), -45);
    s.wait(0.2f);
    EXPECT_NEAR(wrapDegrees(poubelle().rotation() + 90), 0, 1e-3f);
    s.cadre().effectueRotation(-180, 0.4f);
    s.wait(0.4f);
    EXPECT_NEAR(wrapDegrees(poubelle().rotation() + 180), 0, 1e-3f);
}

TEST(MenuSansPoubelle, SlidesAndTurnsWithoutATrash) {
    PaletteScene s;
    // Cleared before anything moves, so the slide and the turn both meet an empty reference.
    s.objet("Menu").getComponent<_menu>()->poubelle = ObjectRef{};
    _menu& m = s.cadre();
    m.cacheMenu(0);
    m.effectueRotation(-90, 0.4f);
    s.wait(0.3f);
    EXPECT_NEAR(s.objet("Menu").position().x, m.startPosition.x - 2, 1e-4f);
}

} // namespace
} // namespace pavo
