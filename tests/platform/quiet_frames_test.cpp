// A window sleeps while nothing moves: the scene says when its next frame has something to
// do, skips the frames slept through as if they had run, and draws only what changed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/platform.h"
#include "platform/engine/renderer.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween.h"
#include "support/probe.h"

namespace pavo {
namespace {

using test::Probe;
constexpr float kFrame = 1 / 60.f;
constexpr double kNever = std::numeric_limits<double>::infinity();

// Notes which frames were drawn.
class FrameCounter : public Renderer {
public:
    void render(Scene& scene) override { drawn.push_back(scene.clock().frameCount); }
    bool readPixels(std::vector<unsigned char>& rgb, int& w, int& h) override {
        rgb.assign(3, 0);
        w = h = 1;
        return true;
    }
    std::vector<long> drawn;
};

// A component waiting a number of frames, as the tutorial counts them.
class Countdown : public Component {
    PAVO_COMPONENT(Countdown)
public:
    int left = 0;
    void update() override { left = std::max(0, left - 1); }
    bool needsFrames() const override { return left > 0; }
};

// A component that looks at the frame once it has run, as the sheet kept in the store does.
class EndOfFrameWatcher : public Component {
    PAVO_COMPONENT(EndOfFrameWatcher)
public:
    int looked = 0;
    void update() override {
        scene().atEndOfFrame([this] { ++looked; });
    }
};

struct QuietFrames : ::testing::Test {
    void frames(int n, const Input& in = {}) {
        for (int i = 0; i < n; ++i)
            scene.frame(kFrame, in, &counter);
    }
    Platform platform;
    Scene scene{platform};
    FrameCounter counter;
};

TEST_F(QuietFrames, AStillSceneHasNothingDueAndAMoveMakesItDueAgain) {
    SceneObject& o = scene.create("o");
    frames(2);
    EXPECT_EQ(scene.secondsUntilDue(), kNever);
    o.setPosition({1, 0, 0});
    EXPECT_EQ(scene.secondsUntilDue(), 0) << "the next frame draws the move";
    frames(1);
    EXPECT_EQ(scene.secondsUntilDue(), 0) << "and one more follows whatever the move started";
    frames(1);
    EXPECT_EQ(scene.secondsUntilDue(), kNever);
    o.setPosition({1, 0, 0});
    EXPECT_EQ(scene.secondsUntilDue(), kNever) << "put where it already is, nothing moved";
}

TEST_F(QuietFrames, WhatMovesOrCountsKeepsFramesComing) {
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> make;
    };
    const std::vector<Case> cases = {
        {"a tween",
         [](SceneObject& o) {
             o.scene().tweens().colorTo(o, {0, 0, 0, 0}, {.duration = 2});
         }},
        {"a tween in its delay",
         [](SceneObject& o) {
             o.scene().tweens().moveTo(o, Axes::xy(3, 3), {.duration = 1, .delay = 2});
         }},
        {"a component counting frames",
         [](SceneObject& o) { o.addComponent<Countdown>()->left = 60; }},
        {"a body falling",
         [](SceneObject& o) {
             o.addComponent<BoxCollider>();
             o.addComponent<Rigidbody>();
         }},
    };
    for (const Case& c : cases) {
        Scene fresh(platform);
        SceneObject& o = fresh.create("o");
        c.make(o);
        for (int i = 0; i < 30; ++i)
            fresh.frame(kFrame, Input{});
        EXPECT_EQ(fresh.secondsUntilDue(), 0) << c.what;
        EXPECT_EQ(fresh.skipQuietFrames(10, kFrame), 0) << c.what;
    }
    Input held;
    held.pointerDown = true;
    frames(3, held);
    EXPECT_EQ(scene.secondsUntilDue(), 0) << "a held pointer";
}

// Frames skipped while asleep are frames of the clock all the same: a delayed call runs on
// the very frame it would have run on had every frame been stepped.
TEST_F(QuietFrames, SkippedFramesKeepEveryDelayedCallOnItsFrame) {
    for (float delay : {kFrame, 0.5f, 1.f, 2.5f, 7.25f}) {
        std::vector<long> stepped, skipped;
        for (bool skip : {false, true}) {
            std::vector<std::string> journal; // outlives the scene: the probe writes as it goes
            Scene s(platform);
            auto* p = s.create("p").addComponent<Probe>(&journal);
            for (int i = 0; i < 3; ++i)
                s.frame(kFrame, Input{});
            p->invoke("ping", delay);
            long skippedFrames = 0;
            std::vector<long>& ran = skip ? skipped : stepped;
            while (s.clock().frameCount < 600) {
                if (skip) skippedFrames += s.skipQuietFrames(1000, kFrame);
                const int before = p->count;
                s.frame(kFrame, Input{});
                if (p->count > before) ran.push_back(s.clock().frameCount);
            }
            if (skip && delay > 0.1f) {
                EXPECT_GT(skippedFrames, long(delay * 60) - 4) << "delay " << delay;
            }
        }
        EXPECT_EQ(skipped, stepped) << "delay " << delay;
        ASSERT_EQ(stepped.size(), 1u) << "delay " << delay;
    }
}

TEST_F(QuietFrames, TheNextDelayedCallSaysHowLongTheSceneMaySleep) {
    auto* p = scene.create("p").addComponent<Probe>();
    frames(3);
    p->invoke("ping", 2);
    frames(2); // the call's frame, and the one after
    EXPECT_NEAR(scene.secondsUntilDue(), 2 - 2 * kFrame, 1e-6);
    p->invokeRepeating("ping", 0.5f, 1);
    frames(2);
    EXPECT_NEAR(scene.secondsUntilDue(), 0.5 - 2 * kFrame, 1e-6);
}

// A window draws only what changed, plus every frame a capture reads; headless runs draw
// every frame, as they always did.
TEST_F(QuietFrames, OnlyFramesThatChangeOrAreCapturedAreDrawn) {
    SceneObject& o = scene.create("o");
    frames(3);
    EXPECT_EQ(counter.drawn, (std::vector<long>{0, 1, 2})) << "every frame by default";
    counter.drawn.clear();
    scene.setDrawEveryFrame(false);
    frames(2);
    EXPECT_TRUE(counter.drawn.empty());
    o.setLocalScale({2, 2, 1});
    frames(2);
    EXPECT_EQ(counter.drawn, (std::vector<long>{5}));
    bool read = false;
    scene.captureAtEndOfFrame([&](const std::vector<unsigned char>&, int, int) { read = true; });
    frames(2);
    EXPECT_TRUE(read);
    EXPECT_EQ(counter.drawn, (std::vector<long>{5, 7}));
    scene.tweens().colorTo(o, {1, 0, 0, 1}, {.duration = 5.f / 60});
    frames(8);
    EXPECT_EQ(counter.drawn, (std::vector<long>{5, 7, 9, 10, 11, 12, 13})) << "a tint moves";
    scene.noteChange(); // an event from outside
    frames(1);
    EXPECT_EQ(counter.drawn.back(), 17);
}

// Work queued for the end of a frame runs after its picture, so a watcher that queues some
// in every frame makes none of them drawn, and the scene still has nothing due between.
TEST_F(QuietFrames, WorkAtTheEndOfEveryFrameDrawsNothing) {
    scene.setDrawEveryFrame(false);
    auto* watcher = scene.create("w").addComponent<EndOfFrameWatcher>();
    frames(2); // the new object's frame, and the one after
    counter.drawn.clear();
    const int before = watcher->looked;
    frames(5);
    EXPECT_EQ(watcher->looked, before + 5);
    EXPECT_TRUE(counter.drawn.empty()) << counter.drawn.size() << " frames drawn";
    EXPECT_EQ(scene.secondsUntilDue(), kNever);
}

// A tween of what lies wholly out of view (the about button's star turning while the
// button waits off screen) still runs every frame, but draws none of them, and it ends
// where it ends when every frame is drawn. In view, or on its way into view, it is drawn.
TEST_F(QuietFrames, ATweenOfWhatLiesOutOfViewRunsWithoutDrawing) {
    struct Case {
        const char* what;
        Vec3 at;
        std::function<void(Tweens&, SceneObject&)> tween;
        bool drawn;
    };
    auto popAndTurn = [](Tweens& t, SceneObject& o) {
        o.setLocalScale({1.2f, 1.2f, 1});
        t.scaleTo(o, Axes::xy(1, 1), {.duration = 0.4f});
        t.rotateTo(o, Axes::of({0, 0, 144}), {.duration = 0.8f});
    };
    const std::vector<Case> cases = {
        {"a pop and a turn out of view", {-50, 0, 0}, popAndTurn, false},
        {"the same in view", {0, 0, 0}, popAndTurn, true},
        {"a fade in view",
         {0, 0, 0},
         [](Tweens& t, SceneObject& o) { t.colorTo(o, {.a = 0}, {.duration = 0.5f}); },
         true},
        {"a move that stays out of view",
         {-50, 0, 0},
         [](Tweens& t, SceneObject& o) { t.moveTo(o, Axes::xy(-40, 3), {.duration = 0.5f}); },
         false},
        {"a move into view",
         {-50, 0, 0},
         [](Tweens& t, SceneObject& o) { t.moveTo(o, Axes::xy(0, 0), {.duration = 0.5f}); },
         true},
    };
    for (const Case& c : cases) {
        struct Run {
            explicit Run(Platform& p) : scene(p) {}
            Scene scene;
            FrameCounter counter;
            SceneObject* o = nullptr;
        };
        std::vector<std::unique_ptr<Run>> runs;
        for (bool window : {true, false}) {
            auto r = std::make_unique<Run>(platform);
            r->scene.create("Main Camera").addComponent<Camera>();
            r->o = &r->scene.create("star");
            r->o->setPosition(c.at);
            r->o->addComponent<Sprite>()->size = {1, 1};
            r->scene.setDrawEveryFrame(!window);
            for (int i = 0; i < 3; ++i)
                r->scene.frame(kFrame, Input{}, &r->counter);
            r->counter.drawn.clear();
            c.tween(r->scene.tweens(), *r->o);
            for (int i = 0; i < 60; ++i)
                r->scene.frame(kFrame, Input{}, &r->counter);
            runs.push_back(std::move(r));
        }
        Run &window = *runs[0], &everyFrame = *runs[1];
        EXPECT_EQ(window.scene.tweens().running(), 0u) << c.what;
        EXPECT_EQ(everyFrame.counter.drawn.size(), 60u) << c.what;
        if (c.drawn)
            EXPECT_GT(window.counter.drawn.size(), 20u) << c.what;
        else // the pop is put straight on the object, which marks the tween's first frame
            EXPECT_TRUE(window.counter.drawn.empty() ||
                        window.counter.drawn == std::vector<long>{3})
                << c.what << ": " << window.counter.drawn.size() << " frames drawn";
        const SceneObject &a = *window.o, &b = *everyFrame.o;
        EXPECT_EQ(a.position(), b.position()) << c.what;
        EXPECT_EQ(a.localEulerAngles(), b.localEulerAngles()) << c.what;
        EXPECT_EQ(a.localScale(), b.localScale()) << c.what;
        EXPECT_EQ(a.getComponent<Sprite>()->color, b.getComponent<Sprite>()->color) << c.what;
    }
}

} // namespace
} // namespace pavo
