/*
 * Checks the easing that turns and scales an object by quarter turns, and a second component that
 * rotates its object a little when it starts. A quarter count sets a target angle, and each frame
 * moves the rotation and the scale part of the way to their targets. The scene tests need a first
 * frame before they look at or replace what the start has set. The two interpolation functions are
 * also tested alone, with cases worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "orientation/tourne.h"
#include "orientation/tween_rotation.h"
#include "platform/engine/input.h"
#include "platform/engine/platform.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {
namespace {

constexpr float kFrame = 1 / 60.f;

void expectVec(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

TEST(TweenRotation, StartsAtZeroOneOrTwoQuarterTurnsNeverThree) {
    Platform platform;
    // A fixed seed makes the draws the same on each run, so the set of values seen below does not
    // depend on luck.
    platform.seed = 7;
    Scene scene(platform);
    std::vector<_tweenRotation*> all;
    for (int i = 0; i < 200; ++i)
        all.push_back(scene.create("t").addComponent<_tweenRotation>());
    scene.frame(kFrame, {});
    std::set<int> seen;
    for (auto* t : all) {
        seen.insert(t->rotationInt);
        EXPECT_FLOAT_EQ(t->newRotation, 90.f * float(t->rotationInt));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

// speed 10 at 60 frames a second: the turn covers 1/3 of what remains each frame, the
// scale 1/6.
TEST(TweenRotation, EasesTurnAndScaleEachFrame) {
    Platform platform;
    Scene scene(platform);
    auto& o = scene.create("t");
    auto* t = o.addComponent<_tweenRotation>();
    // The start picks a random quarter turn in this frame; setting rotationInt earlier would let
    // that pick overwrite it.
    scene.frame(kFrame, {});
    t->rotationInt = 1;
    // Needed after writing rotationInt directly, since the easing aims at newRotation: 1 becomes
    // 90.
    t->appliqueRotation();
    o.setRotation(0);
    o.setLocalScale({2, 2, 2});
    scene.frame(kFrame, {});
    // A third of the 90 degrees that remain.
    EXPECT_NEAR(o.rotation(), 30, 1e-3);
    // Same direction as the target (1, 1, 1): only the length moves, 1/6 of the way.
    expectVec(o.localScale(), {2 - 1 / 6.f, 2 - 1 / 6.f, 2 - 1 / 6.f}, "scale");
    // After 120 frames (5/6)^120 of the scale's distance is left, far below the tolerance, and
    // still less of the turn's.
    for (int i = 0; i < 120; ++i)
        scene.frame(kFrame, {});
    EXPECT_NEAR(o.rotation(), 90, 1e-3);
    expectVec(o.localScale(), {1, 1, 1}, "settled scale");
    // A frame longer than the rate allows jumps to the target rather than past it.
    t->baseScale = 3;
    // From 1 to 2 quarter turns, so the target is 180. baseScale applies to x and y and leaves z
    // at 1.
    t->tourne();
    // At 0.5 s the raw shares would be 5 for the scale and 10 for the turn; both must be held to
    // 1.
    scene.frame(0.5f, {});
    EXPECT_NEAR(wrapDegrees(o.rotation() - 180), 0, 1e-3);
    expectVec(o.localScale(), {3, 3, 1}, "clamped");
}

TEST(TweenRotation, TourneWrapsAfterThreeQuarterTurns) {
    // Used without an object or a scene: tourne works on the component's own numbers alone.
    _tweenRotation t;
    t.rotationInt = 2;
    t.tourne();
    EXPECT_EQ(t.rotationInt, 3);
    EXPECT_FLOAT_EQ(t.newRotation, 270);
    t.tourne();
    EXPECT_EQ(t.rotationInt, 0);
    EXPECT_FLOAT_EQ(t.newRotation, 0);
}

TEST(TweenRotation, AnglesGoTheShortWayRound) {
    struct Case {
        float from, to, t, expected;
    };
    // From 10 to 270 is 260, which wraps to -100; half of it gives 10 - 50 = -40. From 350 to 10
    // is +20, and half gives 360, so the result itself is not wrapped.
    const Case cases[] = {
        {10, 270, 0.5f, -40}, {350, 10, 0.5f, 360}, {0, 90, 1, 90}, {-90, 0, 0, -90}};
    for (const Case& c : cases)
        EXPECT_NEAR(_tweenRotation::slerpAngle(c.from, c.to, c.t), c.expected, 1e-4)
            << c.from << " -> " << c.to;
}

TEST(TweenRotation, VectorSlerpTurnsTheDirectionAndBlendsTheLength) {
    // The sine and cosine of 45 degrees. Halfway, the length is (1 + 2) / 2 = 1.5, hence 1.5 * r
    // on both axes.
    const float r = std::sqrt(0.5f);
    struct Case {
        Vec3 a, b;
        float t;
        Vec3 expected;
        const char* what;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 2, 0}, 0.5f, {1.5f * r, 1.5f * r, 0}, "quarter turn, halfway"},
        {{1, 0, 0}, {0, 2, 0}, 1, {0, 2, 0}, "at the end"},
        {{1, 0, 0}, {0, 2, 0}, 0, {1, 0, 0}, "at the start"},
        {{0, 0, 0}, {2, 0, 0}, 0.25f, {0.5f, 0, 0}, "from zero: only the length"},
        {{2, 0, 0}, {-2, 0, 0}, 1, {-2, 0, 0}, "opposite directions end at the target"},
    };
    for (const Case& c : cases)
        expectVec(_tweenRotation::slerpVecteur(c.a, c.b, c.t), c.expected, c.what);
    // Halfway between opposite directions the vector stands at right angles, full length.
    Vec3 mid = _tweenRotation::slerpVecteur({2, 0, 0}, {-2, 0, 0}, 0.5f);
    // Opposite vectors fix no plane to turn in, so the test accepts any direction at right angles
    // to x.
    EXPECT_NEAR(mid.x, 0, 1e-4);
    EXPECT_NEAR(std::hypot(mid.y, mid.z), 2, 1e-4);
}

TEST(Tourne, NudgesTowardTenDegreesOnceWhenItStarts) {
    Platform platform;
    Scene scene(platform);
    auto& o = scene.create("t");
    o.addComponent<_tourne>();
    // The start's step covers 1/60 of 10 degrees, about 0.167.
    scene.frame(kFrame, {});
    // One rotate-update step over the facility's default time of 1 s covers dt / 1.
    EXPECT_NEAR(o.rotation(), 10 * kFrame, 1e-4);
    for (int i = 0; i < 30; ++i)
        scene.frame(kFrame, {});
    EXPECT_NEAR(o.rotation(), 10 * kFrame, 1e-4) << "nothing more after the start";
}

} // namespace
} // namespace pavo
