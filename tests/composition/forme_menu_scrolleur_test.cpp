/*
 * Checks how a pointer drag in the band at the screen's left edge scrolls the palette column. The
 * fixture builds a full palette, then the tests feed pointer states and frames and read the
 * column's height and the scroller's flags. A press in the band sets mouseDown, the first movement
 * sets dragEnCours, and a release or stop() clears both. Pointer input acts when a frame runs, so
 * each pointer call is followed by frame before anything is read.
 */
#include "composition/forme_menu_scrolleur.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/palette_scene.h"

namespace pavo {
namespace {

using test::PaletteScene;

// The screen's left edge is at world x -8.89: the band ends at -6.89. No palette shape
// reaches further right than -7.35, so presses at x -7 start only a scroll.
constexpr float kDansLaBande = -7;
// Only 0.39 to the right of the band's end at -6.89, so a band slightly too wide would fail the
// test that uses it.
constexpr float kHorsDeLaBande = -6.5f;

struct Scrolleur : ::testing::Test {
    Scrolleur() {
        s.palette().creerBarreDeForme();
        // The last of the twenty shapes starts to grow 1.9 s after the first, so 2.5 s leaves the
        // whole column at full size.
        s.wait(2.5f);
    }
    float colonneY() { return s.objet("Menu_forme").position().y; }
    PaletteScene s;
};

TEST_F(Scrolleur, BandIsTwoUnitsFromTheLeftEdge) {
    Vec3 edge = s.camera().viewportToWorld({0, 0, 0});
    EXPECT_NEAR(s.scrolleur().positionMenu, edge.x + 2, 1e-4f);
}

TEST_F(Scrolleur, PressThatDoesNotMoveScrollsNothingAndPressOutsideTheBandIsIgnored) {
    const float y0 = colonneY();
    s.pointer({kDansLaBande, 0}, true);
    s.frame(10);
    EXPECT_TRUE(s.scrolleur().mouseDown);
    EXPECT_FALSE(s.scrolleur().dragEnCours);
    EXPECT_EQ(colonneY(), y0);
    s.pointer({kDansLaBande, 0}, false);
    s.frame();
    EXPECT_FALSE(s.scrolleur().mouseDown);

    s.pointer({kHorsDeLaBande, 0}, true);
    s.frame();
    EXPECT_FALSE(s.scrolleur().mouseDown);
    // The finger moves 2 units while held, so only the refused press keeps the column still.
    s.pointer({kHorsDeLaBande, -2}, true);
    s.frame(5);
    EXPECT_FALSE(s.scrolleur().dragEnCours);
    EXPECT_EQ(colonneY(), y0);
}

TEST_F(Scrolleur, DraggingDownFollowsTheFingerTicksSparinglyAndWrapsTheColumn) {
    auto tic = std::make_shared<AudioClip>("Sons/tic", nullptr, nullptr, 0.1f);
    s.scrolleur().sound_tic_in_menu.clip = tic;
    const float y0 = colonneY();
    s.pointer({kDansLaBande, 2}, true);
    // This frame registers the press at y 2. The first moved frame, at y 1.95, becomes the
    // reference, which leaves 59 of the 60 steps, or 2.95 units, to scroll.
    s.frame();
    // 3 units down over one second; the first moved frame starts the drag.
    std::vector<float> y;
    std::vector<bool> ticked;
    for (int k = 1; k <= 60; ++k) {
        std::size_t sounds = s.audio.played().size();
        s.pointer({kDansLaBande, 2 - 3.f * float(k) / 60}, true);
        s.frame();
        y.push_back(colonneY());
        ticked.push_back(s.audio.played().size() > sounds);
    }
    EXPECT_TRUE(s.scrolleur().dragEnCours);
    EXPECT_NEAR(colonneY(), y0 - 3 * 59.f / 60, 1e-3f) << "one to one from the drag start";
    int ticks = 0, last = 0;
    float lastY = y0;
    // Ticks at least 21 frames apart fit twice in 60 frames, at indices 21 and 42 at the earliest;
    // a third could not come before 63. At 0.05 units a frame, 21 frames cover 1.05 units, more
    // than the 0.7 required.
    for (int k = 0; k < 60; ++k) {
        if (!ticked[std::size_t(k)]) continue;
        ++ticks;
        EXPECT_GE(k - last, 21) << "at most one tick every 21 frames";
        EXPECT_GT(std::abs(y[std::size_t(k)] - lastY), 0.7f);
        last = k;
        lastY = y[std::size_t(k)];
    }
    EXPECT_EQ(ticks, 2);
    for (const PlayedSound& p : s.audio.played()) {
        EXPECT_EQ(p.clip, "Sons/tic");
        EXPECT_EQ(p.volume, 1);
        EXPECT_EQ(p.position, (Vec3{0, 0, 0}));
    }
    const float h = s.palette().hauteurDuMenu;
    for (_forme* f : s.formesDuMenu()) {
        float wy = f->object().position().y;
        EXPECT_LE(wy, h / 1.73f) << "past the top it wraps to the bottom";
        EXPECT_GE(wy, h / -2.4f) << "past the bottom it wraps to the top";
    }

    const float held = colonneY();
    s.pointer({kDansLaBande, 2 - 3.f}, false);
    s.frame();
    EXPECT_FALSE(s.scrolleur().dragEnCours);
    EXPECT_FALSE(s.scrolleur().mouseDown);
    s.frame(30);
    EXPECT_EQ(colonneY(), held) << "no inertia, no snapping";
}

TEST_F(Scrolleur, StopEndsADragAndWrapsWithoutNewColours) {
    s.pointer({kDansLaBande, 0}, true);
    s.frame();
    s.pointer({kDansLaBande, -0.5f}, true);
    s.frame(2);
    ASSERT_TRUE(s.scrolleur().dragEnCours);
    // One shape pushed past the top threshold, as a scroll would leave it.
    _forme& f = *s.formesDuMenu()[3];
    const float h = s.palette().hauteurDuMenu;
    // The stored height is local to the column, so the column's own height is subtracted to put
    // the shape 1 unit past the threshold in world space.
    f.positionYDansLeMenu = h / 1.73f + 1 - s.objet("Menu_forme").position().y;
    f.positionne();
    const float y = f.positionYDansLeMenu;
    const int couleur = f.couleurInt;
    s.scrolleur().stop();
    EXPECT_FALSE(s.scrolleur().dragEnCours);
    EXPECT_FALSE(s.scrolleur().mouseDown);
    // A wrap moves a shape by the column's height less 0.1.
    EXPECT_NEAR(f.positionYDansLeMenu, y - (h - 0.1f), 1e-4f);
    EXPECT_EQ(f.couleurInt, couleur);
    const float colonne = colonneY();
    s.frame(5); // the finger still moves, but the drag is over
    EXPECT_EQ(colonneY(), colonne);
}

TEST_F(Scrolleur, SwitchedOffWithThePaletteItHasNoFrameStep) {
    s.palette().cache();
    s.wait(0.4f);
    const float y0 = colonneY();
    s.pointer({kDansLaBande, 0}, true);
    s.frame();
    s.pointer({kDansLaBande, -2}, true);
    s.frame(5);
    EXPECT_FALSE(s.scrolleur().mouseDown);
    EXPECT_EQ(colonneY(), y0);
    s.pointer({kDansLaBande, -2}, false);
    s.frame();

    // A direct call still works while the scroller is switched off.
    s.scrolleur().replaceApresOuverture();
    EXPECT_EQ(s.objet("Menu_forme").position(), (Vec3{0, 0, 0}));
}

} // namespace
} // namespace pavo
