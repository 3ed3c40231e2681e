/*
 * Runs tweens in a real Scene, one fixed step at a time, and checks where objects stand after a
 * counted number of frames. The TweenTest fixture makes objects and advances the scene; small
 * components hold a colour, note "done" messages or answer them with another tween. Tweens are
 * started through the scene's Tweens and move on only when a frame runs, apart from the "from"
 * variants and rotateUpdate(), which change the object at once. End values are mostly compared
 * exactly, values on the way with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/easing.h"
#include "platform/engine/log.h"
#include "platform/engine/ops.h"
#include "platform/engine/platform.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"

namespace pavo {
namespace {

// The frame counts in the tests rest on this step: one second is 60 frames, a duration of 0.3f is
// 18.
constexpr float kFrame = 1 / 60.f;

/// A colour holder standing in for a sprite.
class Tint : public Component, public Tintable {
    PAVO_COMPONENT(Tint)
public:
    Color color{1, 1, 1, 1};
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }
};

/// Records every "done" message it receives, with its argument.
class Recorder : public Component {
    PAVO_COMPONENT(Recorder)
public:
    std::vector<Value> calls;
    const OpTable& operations() const override {
        // One table serves all instances, being built on the first call. The handler therefore
        // keeps no instance of its own and casts the component it is handed.
        static const OpTable table = [] {
            OpTable t;
            t.add("done", [](Component& c, const Value& v) {
                static_cast<Recorder&>(c).calls.push_back(v);
            });
            return t;
        }();
        return table;
    }
};

/// Answers "done" by starting the next step of a chain, three in all.
class Chain : public Component {
    PAVO_COMPONENT(Chain)
public:
    int runs = 0;
    const OpTable& operations() const override {
        static const OpTable table = [] {
            OpTable t;
            t.add("done", [](Component& c, const Value&) {
                auto& self = static_cast<Chain&>(c);
                // The count goes up before the test, so the first and second "done" each start a
                // tween and the third only counts. The new target is one past the current x, which
                // is right only if the finished tween has already put the object on its end.
                if (++self.runs < 3)
                    self.scene().tweens().moveTo(self.object(),
                                                 {.x = self.object().position().x + 1},
                                                 {.duration = 0.1f, .onComplete = "done"});
            });
            return t;
        }();
        return table;
    }
};

class TweenTest : public ::testing::Test {
protected:
    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            scene.frame(kFrame, Input{});
    }
    SceneObject& make(const char* name, Vec3 at = {}, SceneObject* parent = nullptr) {
        SceneObject& o = scene.create(name, parent);
        o.setLocalPosition(at);
        return o;
    }
    std::size_t errorLines() const {
        std::size_t n = 0;
        for (auto& l : Log::lines())
            n += l.level == LogLevel::Error;
        return n;
    }

    // The order matters: scene is built on platform, and tweens is a reference into scene.
    Platform platform;
    Scene scene{platform};
    Tweens& tweens = scene.tweens();
};

// ---- timing --------------------------------------------------------------------------------

struct TimingCase {
    const char* name;
    TweenParams params;
    int frames;
    float expectedX; ///< a move of x from 0 to 10
};

TEST_F(TweenTest, TimingDelayAndDefaultEasing) {
    // Fields left out of the params keep their defaults. With a delay of 0.5 s the move begins
    // after frame 30, so frame 29 still shows 0, frame 60 is 30 frames into the move and gives 5,
    // and frame 90 is the end. The default easing gives 10 × 0.96875 = 9.6875 at half time.
    const TimingCase cases[] = {
        {"half of the default second", {.ease = Ease::Linear}, 30, 5},
        {"end of the default second", {.ease = Ease::Linear}, 60, 10},
        {"default easing is exponential ease-out", {}, 30, 10 * easeOutExpo(0.5f)},
        {"half of a short tween", {.duration = 0.5f, .ease = Ease::Linear}, 15, 5},
        {"still waiting for its delay", {.delay = 0.5f, .ease = Ease::Linear}, 29, 0},
        {"half way after its delay", {.delay = 0.5f, .ease = Ease::Linear}, 60, 5},
        {"end after its delay", {.delay = 0.5f, .ease = Ease::Linear}, 90, 10},
        {"zero duration jumps in the first frame", {.duration = 0}, 1, 10},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& o = make(c.name);
        tweens.moveTo(o, {.x = 10}, c.params);
        run(c.frames);
        EXPECT_NEAR(o.position().x, c.expectedX, 1e-3f);
        EXPECT_EQ(o.position().y, 0.f);
        o.destroy();
        run(1);
    }
    EXPECT_NEAR(easeOutExpo(0.5f), 0.96875f, 1e-6f);
}

TEST_F(TweenTest, EndsExactlyOnTargetInItsLastFrame) {
    SceneObject& o = make("o", {0.1f, 0, 0});
    tweens.moveTo(o, {.x = 0.7f}, {.ease = Ease::OutBack});
    run(59);
    EXPECT_EQ(tweens.count(o), 1u);
    run(1);
    // An exact comparison on purpose: a value reckoned from the start plus the difference could
    // miss 0.7f by a rounding, and OutBack overshoots before it settles.
    EXPECT_EQ(o.position().x, 0.7f);
    EXPECT_EQ(tweens.count(o), 0u);
}

TEST_F(TweenTest, EndsOnItsLastFrameDespiteRounding) {
    // Three frames of 0.1f add up to a hair less than 0.3f.
    SceneObject& o = make("o");
    auto* rec = o.addComponent<Recorder>();
    tweens.moveTo(o, {.x = 1}, {.duration = 0.3f, .onComplete = "done"});
    // These larger steps bypass run(). If the third one did not count as the end, x would stop
    // short of 1 and "done" would not have arrived yet.
    for (int i = 0; i < 3; ++i)
        scene.frame(0.1f, Input{});
    EXPECT_EQ(o.position().x, 1.f);
    EXPECT_EQ(rec->calls.size(), 1u);
}

TEST_F(TweenTest, StartIsTakenWhenTheTweenBeginsNotWhenItIsMade) {
    SceneObject& o = make("o");
    tweens.moveTo(o, {.x = 10}, {.delay = 0.5f, .ease = Ease::Linear});
    run(10);
    o.setPosition({4, 0, 0}); // moved by something else while the tween waits
    run(50);                  // 0.5 s of delay, then half of the second
    // Half way from 4 to 10 is 7; a start taken when the tween was made would give 5.
    EXPECT_NEAR(o.position().x, 7, 1e-3f);
}

// ---- loops ---------------------------------------------------------------------------------

struct LoopCase {
    LoopKind loop;
    int frames;
    float expectedX; ///< linear 0 → 10 over 1 s
};

TEST_F(TweenTest, LoopAndPingPongRepeatWithoutCompleting) {
    // A cycle or a leg is 60 frames. Loop at 75 is a quarter into its second cycle, 2.5. PingPong
    // at 75 is a quarter of the way back, 7.5, at 105 three quarters back, 2.5, and at 135 a
    // quarter into the third leg, 2.5 again but rising.
    const LoopCase cases[] = {
        {LoopKind::Loop, 75, 2.5f},      {LoopKind::Loop, 150, 5},
        {LoopKind::PingPong, 75, 7.5f},  {LoopKind::PingPong, 105, 2.5f},
        {LoopKind::PingPong, 135, 2.5f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << int(c.loop) << " frames " << c.frames);
        SceneObject& o = make("o");
        auto* rec = o.addComponent<Recorder>();
        tweens.moveTo(o, {.x = 10}, {.ease = Ease::Linear, .loop = c.loop, .onComplete = "done"});
        run(c.frames);
        EXPECT_NEAR(o.position().x, c.expectedX, 1e-3f);
        EXPECT_EQ(tweens.count(o), 1u);
        EXPECT_TRUE(rec->calls.empty());
        o.destroy();
        run(1);
    }
}

TEST_F(TweenTest, RepeatWaitsItsDelayAgainAtTheStart) {
    SceneObject& o = make("o");
    tweens.moveTo(o, {.x = 10},
                  {.duration = 0.5f, .delay = 0.5f, .ease = Ease::Linear, .loop = LoopKind::Loop});
    run(70); // first cycle over at 60, the second still waiting
    // A cycle here is 30 frames of delay and 30 of movement. While the second delay runs the
    // object stands at the start, not at the 10 it had reached. Frame 105 is 45 into that cycle,
    // so 15 of 30 moving frames are done and x is 5.
    EXPECT_EQ(o.position().x, 0.f);
    run(35);
    EXPECT_NEAR(o.position().x, 5, 1e-3f);
}

// ---- completion ----------------------------------------------------------------------------

TEST_F(TweenTest, CompletionFiresOnceToItsTargetWithItsArgument) {
    const Value args[] = {Value(), Value(42), Value("photo")};
    for (const Value& arg : args) {
        SceneObject& o = make("tweened");
        SceneObject& target = make("target");
        auto* own = o.addComponent<Recorder>();
        auto* other = target.addComponent<Recorder>();
        tweens.scaleTo(o, {.x = 0, .y = 0},
                       {.duration = 0.5f,
                        .onComplete = "done",
                        .completeTarget = &target,
                        .completeArg = arg});
        // Half a second is 30 frames, so the message is due in the very next one. The 60 frames
        // after that would reveal a second delivery.
        run(29);
        EXPECT_TRUE(other->calls.empty());
        run(1);
        EXPECT_EQ(other->calls.size(), 1u);
        run(60);
        ASSERT_EQ(other->calls.size(), 1u);
        EXPECT_EQ(other->calls[0].number(), arg.number());
        EXPECT_EQ(other->calls[0].string(), arg.string());
        EXPECT_TRUE(own->calls.empty());
        o.destroy();
        target.destroy();
        run(1);
    }
}

TEST_F(TweenTest, CompletionGoesToTheTweenedObjectByDefault) {
    SceneObject& o = make("o");
    auto* rec = o.addComponent<Recorder>();
    tweens.rotateTo(o, 90, {.duration = 0, .onComplete = "done"});
    run(1);
    EXPECT_EQ(rec->calls.size(), 1u);
    EXPECT_EQ(o.rotation(), 90.f);
    run(5);
    EXPECT_EQ(rec->calls.size(), 1u);
}

TEST_F(TweenTest, UnknownCompletionLogsAnErrorLine) {
    SceneObject& o = make("Bouton");
    tweens.moveTo(o, {.x = 1}, {.duration = 0.1f, .onComplete = "inconnue"});
    run(10);
    // The tween ends after 6 of the 10 frames, and exactly one line shows that the failed message
    // is not tried again.
    ASSERT_EQ(errorLines(), 1u);
    EXPECT_NE(Log::lines().back().text.find("inconnue"), std::string::npos);
}

// ---- "from" variants -----------------------------------------------------------------------

struct FromCase {
    const char* name;
    // Start and read are functions so that one loop can check moves, scales and rotations alike;
    // read picks the value that start changes.
    std::function<void(Tweens&, SceneObject&)> start;
    std::function<Vec3(const SceneObject&)> read;
    Vec3 before, jumped;
};

TEST_F(TweenTest, FromJumpsAtOnceAndComesBackToTheCurrentValue) {
    const TweenParams p{.duration = 0.4f};
    const FromCase cases[] = {
        {"move only y",
         [&](Tweens& t, SceneObject& o) { t.moveFrom(o, {.y = -1}, p); },
         [](const SceneObject& o) { return o.position(); },
         {2, 3, 0},
         {2, -1, 0}},
        {"scale x and y",
         [&](Tweens& t, SceneObject& o) { t.scaleFrom(o, {.x = 0, .y = 0}, p); },
         [](const SceneObject& o) { return o.localScale(); },
         {2, 2, 1},
         {0, 0, 1}},
        {"rotation",
         [&](Tweens& t, SceneObject& o) { t.rotateFrom(o, 90, p); },
         [](const SceneObject& o) { return o.localEulerAngles(); },
         {0, 0, 30},
         {0, 0, 90}},
    };
    for (const FromCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& o = make(c.name);
        o.setLocalPosition({2, 3, 0});
        o.setLocalScale({2, 2, 1});
        o.setLocalEulerAngles({0, 0, 30});
        c.start(tweens, o);
        // The jump has to show before any frame runs, otherwise the old value could be drawn once.
        // Axes not named stay put: with only y given, {2, 3, 0} becomes {2, -1, 0}.
        EXPECT_EQ(c.read(o), c.jumped);
        run(12);
        Vec3 mid = c.read(o);
        // Frame 12 of 24 is half time, but the easing is not linear, so the test asks only that
        // the value lies at neither end.
        EXPECT_NE(mid, c.jumped);
        EXPECT_NE(mid, c.before);
        run(12);
        EXPECT_EQ(c.read(o), c.before);
        o.destroy();
        run(1);
    }
}

TEST_F(TweenTest, ColorFromFlashesTheChildrenAndCompletesOnce) {
    SceneObject& frame = make("Cadre");
    SceneObject& fond = make("Fond", {}, &frame);
    SceneObject& save = make("Enregistrer");
    auto* own = frame.addComponent<Tint>();
    auto* child = fond.addComponent<Tint>();
    auto* rec = save.addComponent<Recorder>();
    // The two alphas differ so that each object must come back to its own, 0.5 and 0, not to a
    // shared one. Only a is named, so the child's red, green and blue must survive both the jump
    // and the way back. Two tinted objects still make a single "done".
    own->color = {1, 1, 1, 0.5f};
    child->color = {0.2f, 0.4f, 0.6f, 0};
    tweens.colorFrom(frame, {.a = 1},
                     {.duration = 0.2f, .onComplete = "done", .completeTarget = &save});
    EXPECT_EQ(child->color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(own->color.a, 1.f);
    run(6);
    EXPECT_GT(child->color.a, 0.f);
    EXPECT_LT(child->color.a, 1.f);
    run(6);
    EXPECT_EQ(child->color, (Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(own->color.a, 0.5f);
    EXPECT_EQ(rec->calls.size(), 1u);
}

TEST_F(TweenTest, ColorOfTheObjectAloneLeavesTheChildren) {
    SceneObject& o = make("o");
    SceneObject& ch = make("ch", {}, &o);
    auto* own = o.addComponent<Tint>();
    auto* child = ch.addComponent<Tint>();
    // Children are included unless told otherwise, so the flag is what keeps the child white here.
    // Green and blue are not named and stay 1.
    tweens.colorTo(o, {.r = 0, .a = 0}, {.duration = 0, .includeChildren = false});
    run(1);
    EXPECT_EQ(own->color, (Color{0, 1, 1, 0}));
    EXPECT_EQ(child->color, (Color{1, 1, 1, 1}));
}

// ---- space, axes, rotation -----------------------------------------------------------------

TEST_F(TweenTest, MoveInWorldOrLocalSpace) {
    struct Case {
        Space space;
        Vec3 world, local;
    };
    // The parent stands at x = 5. World x = 1 needs a local x of 1 - 5 = -4, while local x = 1
    // lands at world 6. The child's y of 2 is not named and stays.
    const Case cases[] = {{Space::World, {1, 2, 0}, {-4, 2, 0}},
                          {Space::Local, {6, 2, 0}, {1, 2, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.space));
        SceneObject& parent = make("parent", {5, 0, 0});
        SceneObject& o = make("child", {0, 2, 0}, &parent);
        tweens.moveTo(o, {.x = 1}, {.duration = 0, .space = c.space});
        run(1);
        EXPECT_EQ(o.position(), c.world);
        EXPECT_EQ(o.localPosition(), c.local);
        parent.destroy();
        run(1);
    }
}

TEST_F(TweenTest, RotationTakesTheShortWayAndLandsOnTheTarget) {
    SceneObject& o = make("main");
    tweens.rotateTo(o, 347, {.ease = Ease::Linear});
    run(30);
    // From 0 to 347 the short way is 13 degrees backwards, so half of it is -6.5. The end must
    // still read 347 as asked, not the equal angle -13.
    EXPECT_NEAR(o.rotation(), -6.5f, 1e-3f);
    run(30);
    EXPECT_EQ(o.rotation(), 347.f);
}

TEST_F(TweenTest, EulerTargetKeepsTheAxesItDoesNotName) {
    SceneObject& o = make("main");
    o.setLocalEulerAngles({10, 20, 30});
    tweens.rotateTo(o, {.x = 0, .z = 6}, {.duration = 0});
    run(1);
    EXPECT_EQ(o.localEulerAngles(), (Vec3{0, 20, 6}));
}

TEST_F(TweenTest, NewerTweenTakesOverTheSameAxesOnly) {
    SceneObject& o = make("o");
    auto* rec = o.addComponent<Recorder>();
    tweens.moveTo(o, {.x = 10}, {.onComplete = "done"});
    tweens.moveTo(o, {.y = 5});
    run(10);
    // This takes x from the first tween after 10 frames but leaves the y tween running. The 60
    // frames that follow cover the 30 of the new x move and the 50 that y still needs.
    tweens.moveTo(o, {.x = -10}, {.duration = 0.5f});
    run(60);
    EXPECT_EQ(o.position(), (Vec3{-10, 5, 0}));
    EXPECT_TRUE(rec->calls.empty()); // the replaced tween never completes
    EXPECT_EQ(tweens.count(o), 0u);
}

// A slide in with a delay, then at once a slide out: the later intent wins, although the
// older tween begins last.
TEST_F(TweenTest, AnOlderTweenStillWaitingNeverUndoesANewerOne) {
    SceneObject& o = make("o");
    auto* rec = o.addComponent<Recorder>();
    tweens.moveTo(o, {.x = 10}, {.duration = 0.3f, .delay = 0.15f, .onComplete = "done"});
    run(3);
    // Made in frame 3, this ends at frame 21. The older tween would begin at frame 9 and run to
    // 27, so settling the conflict when tweens begin, rather than when they are made, would leave
    // x at 10 and let both complete.
    tweens.moveTo(o, {.x = -10}, {.duration = 0.3f, .onComplete = "done"});
    run(60);
    EXPECT_EQ(o.position().x, -10.f);
    EXPECT_EQ(rec->calls.size(), 1u) << "only the newer one completes";
    EXPECT_EQ(tweens.count(o), 0u);
}

TEST_F(TweenTest, RotateUpdateCoversItsFractionOfTheRemainingAngle) {
    SceneObject& o = make("o");
    run(1);
    // rotateUpdate() acts at once and makes one frame's worth of progress, using the 1/60 s step
    // of the frame just run: 90 × (1/60) / 1 = 1.5.
    tweens.rotateUpdate(o, 90, 1);
    EXPECT_NEAR(o.rotation(), 1.5f, 1e-4f);
    o.setRotation(0);
    // 350 is 10 degrees backwards from 0, and a frame is 1/30 of half a second, hence -10 / 30.
    tweens.rotateUpdate(o, 350, 0.5f);
    EXPECT_NEAR(o.rotation(), -10.f / 30, 1e-4f);
    // A time of 0 leaves no fraction to reckon and goes straight to the target.
    tweens.rotateUpdate(o, 45, 0);
    EXPECT_EQ(o.rotation(), 45.f);
}

// ---- shake ---------------------------------------------------------------------------------

TEST_F(TweenTest, ShakeStaysWithinItsShrinkingAmplitudeAndEndsAtTheStart) {
    SceneObject& o = make("forme", {1, 2, 3});
    o.setLocalEulerAngles({0, 0, 15});
    tweens.shakeRotation(o, 20, {.duration = 0.3f});
    tweens.shakePosition(o, {.x = 0.5f, .y = 0.5f}, {.duration = 0.3f});
    bool moved = false;
    for (int i = 1; i < 18; ++i) {
        run(1);
        // The bound falls evenly over the 18 frames: at frame 9 half is left, so about 10 of the
        // 20 degrees and 0.25 of the 0.5 units. The small extra absorbs rounding.
        float left = 1 - i / 18.f + 1e-4f; // the share of the amplitude still allowed
        EXPECT_LE(std::abs(o.rotation() - 15), 20 * left);
        EXPECT_LE(std::abs(o.position().x - 1), 0.5f * left);
        EXPECT_EQ(o.position().z, 3.f);
        // Without this a shake that did nothing would pass every bound above.
        moved = moved || o.rotation() != 15.f;
    }
    EXPECT_TRUE(moved);
    run(1);
    EXPECT_EQ(o.rotation(), 15.f);
    EXPECT_EQ(o.position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(tweens.count(o), 0u);
}

// ---- stop and lifetime ---------------------------------------------------------------------

TEST_F(TweenTest, StopEndsTweensWithoutCompletion) {
    SceneObject& o = make("o");
    SceneObject& ch = make("ch", {}, &o);
    auto* rec = o.addComponent<Recorder>();
    auto startAll = [&] {
        tweens.moveTo(o, {.x = 10}, {.onComplete = "done"});
        tweens.rotateTo(o, 90, {.delay = 2});
        tweens.scaleTo(ch, {.x = 3});
    };
    startAll();
    // The scale tween belongs to ch, so it is not counted for o.
    EXPECT_EQ(tweens.count(o), 2u); // a tween waiting for its delay counts
    run(10);
    tweens.stop(o, TweenKind::Rotate);
    EXPECT_EQ(tweens.count(o), 1u);
    tweens.stop(o);
    float x = o.position().x;
    // After 80 frames in all, ch has finished its one-second scale: stopping o without the third
    // argument left its child's tween alone. Meanwhile o must not move from where it was stopped.
    run(70);
    EXPECT_EQ(o.position().x, x);
    EXPECT_TRUE(rec->calls.empty());
    EXPECT_EQ(tweens.count(ch), 0u); // it ended on its own
    startAll();
    // No kind given means every kind, and true takes in the children, so ch loses its tween too.
    tweens.stop(o, std::nullopt, true);
    EXPECT_EQ(tweens.count(o) + tweens.count(ch), 0u);
}

TEST_F(TweenTest, TweenDiesWithItsObject) {
    SceneObject& o = make("o");
    SceneObject& target = make("target");
    auto* rec = target.addComponent<Recorder>();
    tweens.moveTo(o, {.x = 10},
                  {.duration = 0.5f, .onComplete = "done", .completeTarget = &target});
    run(10);
    o.destroy();
    // Runs well past the 30 frames the move would have taken. The target is still alive, so an
    // empty list shows that the message went with the tween.
    run(60);
    EXPECT_TRUE(rec->calls.empty());
    EXPECT_EQ(errorLines(), 0u);
}

TEST_F(TweenTest, CompletionToADeadTargetIsDropped) {
    SceneObject& o = make("o");
    SceneObject& target = make("target");
    target.addComponent<Recorder>();
    tweens.moveTo(o, {.x = 10},
                  {.duration = 0.5f, .onComplete = "done", .completeTarget = &target});
    run(10);
    target.destroy();
    // The move still reaches its end, as only the receiver is gone. Unlike a message nobody knows,
    // one for a destroyed target is dropped without an error line, and the tween must not use the
    // pointer it was given.
    run(60);
    EXPECT_EQ(o.position().x, 10.f);
    EXPECT_EQ(errorLines(), 0u);
}

TEST_F(TweenTest, RunsWhileItsObjectIsInactive) {
    SceneObject& o = make("o");
    auto* rec = o.addComponent<Recorder>();
    o.setActive(false);
    tweens.moveTo(o, {.x = 10}, {.duration = 0.2f, .onComplete = "done"});
    // 0.2 s is 12 frames, so both the movement and the message must get through to the inactive
    // object without delay.
    run(12);
    EXPECT_EQ(o.position().x, 10.f);
    EXPECT_EQ(rec->calls.size(), 1u);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
    // A message that chains a new tween (a hand's "move" restarting itself) must see it
    // start from where the first one ended, in the next frame.
    SceneObject& o = make("o");
    auto* chain = o.addComponent<Chain>();
    tweens.moveTo(o, {.x = 1}, {.duration = 0.1f, .onComplete = "done"});
    // Three tweens of 6 frames need about 18, and the rest would show a fourth. x goes 1, 2, 3,
    // one unit for each tween.
    run(40);
    EXPECT_EQ(chain->runs, 3);
    EXPECT_EQ(o.position().x, 3.f);
}

} // namespace
} // namespace pavo
