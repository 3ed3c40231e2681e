/*
 * Drives a Scene frame by frame at a fixed step and checks when its components are called. Probe
 * components write entries such as p:update to a journal, which is compared as a whole, so an
 * extra or missing call fails as surely as a wrong order. Awake and enable belong to the moment a
 * component becomes active, start and update to the frames that follow, and delayed calls come
 * after update. Other tests cover lookup by name or path, dispatch of named operations and world
 * transforms.
 */
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "support/probe.h"

namespace pavo {
namespace {

using test::Probe;
using Journal = std::vector<std::string>;

// Sixty frames make one second, so the frame counts below read as times: 30 frames are 0.5 s.
constexpr float kFrame = 1 / 60.f;

struct SceneTest : ::testing::Test {
    // No renderer is passed and the input is empty, so a frame here does no drawing.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.frame(kFrame, Input{});
    }
    bool logged(const std::string& part) const {
        for (auto& l : Log::lines())
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
    Journal journal; // outlives the scene: components write to it as they are destroyed
    Platform platform;
    Scene scene{platform};
};

TEST_F(SceneTest, LifecycleRunsAwakeEnableStartUpdateInOrder) {
    auto& o = scene.create("a");
    o.addComponent<Probe>(&journal);
    // Both calls were made inside addComponent, before any frame has run.
    EXPECT_EQ(journal, (Journal{"p:awake", "p:enable"}));
    frames(2);
    // Two frames give two updates but a single start, just before the first update.
    EXPECT_EQ(journal, (Journal{"p:awake", "p:enable", "p:start", "p:update", "p:update"}));
}

TEST_F(SceneTest, InactiveObjectWakesOnlyWhenActivated) {
    auto& parent = scene.create("parent");
    parent.setActive(false);
    auto& child = scene.create("child", &parent);
    // The child itself is switched on; its parent being off is enough to hold back awake as well
    // as enable.
    child.addComponent<Probe>(&journal);
    frames(1);
    EXPECT_TRUE(journal.empty());
    parent.setActive(true);
    frames(1);
    EXPECT_EQ(journal, (Journal{"p:awake", "p:enable", "p:start", "p:update"}));
    journal.clear();
    // Switching off gives a disable and no update in the frame that follows.
    parent.setActive(false);
    frames(1);
    EXPECT_EQ(journal, (Journal{"p:disable"}));
}

TEST_F(SceneTest, DisabledComponentGetsNoFrames) {
    auto* p = scene.create("a").addComponent<Probe>(&journal);
    frames(1);
    journal.clear();
    p->setEnabled(false);
    frames(2);
    EXPECT_EQ(journal, (Journal{"p:disable"}));
}

TEST_F(SceneTest, FindSeesActiveObjectsByNameOrPath) {
    auto& a = scene.create("Feuille");
    auto& b = scene.create("Formes", &a);
    EXPECT_EQ(scene.find("Formes"), &b);
    // A slash in the name makes it a path from parent to child; a bare name is found at any depth.
    EXPECT_EQ(scene.find("Feuille/Formes"), &b);
    EXPECT_EQ(scene.find("Nothing"), nullptr);
    b.setActive(false);
    EXPECT_EQ(scene.find("Formes"), nullptr);
    EXPECT_EQ(a.findChild("Formes"), &b) << "a child lookup also finds inactive children";
    b.setActive(true);
    a.setActive(false);
    EXPECT_EQ(scene.find("Formes"), nullptr) << "a child of an inactive parent is not found";
}

TEST_F(SceneTest, ComponentOnReadsTheNamedActiveObject) {
    auto& avec = scene.create("avec");
    Probe* probe = avec.addComponent<Probe>();
    scene.create("sans");
    EXPECT_EQ(scene.componentOn<Probe>("avec"), probe);
    EXPECT_EQ(scene.componentOn<Probe>("sans"), nullptr) << "an object without one";
    EXPECT_EQ(scene.componentOn<Probe>("absent"), nullptr) << "no object of that name";
    avec.setActive(false);
    EXPECT_EQ(scene.componentOn<Probe>("avec"), nullptr) << "found as find finds";
    // componentOn looks the object up with find and so misses inactive ones. componentOf takes a
    // pointer and accepts null, so the result of a find can be passed to it unchecked.
    EXPECT_EQ(componentOf<Probe>(&avec), probe) << "an object in hand, inactive or not";
    EXPECT_EQ(componentOf<Probe>(nullptr), nullptr);
}

TEST_F(SceneTest, DispatchReachesEveryComponentWithTheOperation) {
    auto& o = scene.create("o");
    auto* p1 = o.addComponent<Probe>(&journal, "one");
    auto* p2 = o.addComponent<Probe>(&journal, "two");
    EXPECT_TRUE(scene.dispatch(o, "ping"));
    EXPECT_EQ(p1->count, 1);
    EXPECT_EQ(p2->count, 1);

    // The number is given as a double and reaches the component as a float; strings and object
    // pointers go through the same call.
    EXPECT_TRUE(scene.dispatch(o, "withNumber", 2.5));
    EXPECT_FLOAT_EQ(p1->lastNumber, 2.5f);
    EXPECT_TRUE(scene.dispatch(o, "withString", "bonjour"));
    EXPECT_EQ(p2->lastString, "bonjour");
    EXPECT_TRUE(scene.dispatch(o, "withObject", &o));
    EXPECT_EQ(p1->lastObject, &o);
    EXPECT_TRUE(scene.dispatch(o, "ping", 7))
        << "an argument to an operation without one is ignored";
    // One from the first ping and one from the ping given an argument.
    EXPECT_EQ(p1->count, 2);
}

TEST_F(SceneTest, DispatchWithoutReceiverLogsAnErrorAndGoesOn) {
    auto& o = scene.create("lonely");
    o.addComponent<Probe>();
    EXPECT_FALSE(scene.dispatch(o, "nobodyHasThis"));
    // ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(Log::lines().empty());
    EXPECT_EQ(Log::lines().back().level, LogLevel::Error);
    EXPECT_TRUE(logged("nobodyHasThis"));
    // An object with no components at all is reported like one whose components lack the
    // operation.
    EXPECT_FALSE(scene.dispatch(scene.create("empty"), "ping"));
}

TEST_F(SceneTest, DelayedCallRunsOnceAtItsTime) {
    auto* p = scene.create("o").addComponent<Probe>();
    p->invoke("ping", 0.5f);
    // 29 / 60 is about 0.483 s, short of 0.5; the 30th frame reaches it, and the call runs in that
    // frame.
    frames(29);
    EXPECT_EQ(p->count, 0);
    frames(1);
    EXPECT_EQ(p->count, 1);
    frames(60);
    EXPECT_EQ(p->count, 1);
}

TEST_F(SceneTest, RepeatingCallAndCancel) {
    auto* p = scene.create("o").addComponent<Probe>();
    // First at 0.1 s, then every 0.25 s: 0.35, 0.6, 0.85 and so on.
    p->invokeRepeating("ping", 0.1f, 0.25f);
    frames(6); // 0.1 s
    EXPECT_EQ(p->count, 1);
    frames(30); // 0.6 s: 0.35 and 0.6
    EXPECT_EQ(p->count, 3);
    EXPECT_TRUE(p->isInvoking());
    p->cancelInvoke();
    EXPECT_FALSE(p->isInvoking());
    // Runs on to 96 frames, 1.6 s, past the 0.85 s at which the next call was due.
    frames(60);
    EXPECT_EQ(p->count, 3);
}

TEST_F(SceneTest, LateCallNeverReachesADestroyedObject) {
    auto& o = scene.create("o");
    o.addComponent<Probe>(&journal);
    // Due after 12 frames; the object is destroyed after the first.
    o.getComponent<Probe>()->invoke("ping", 0.2f);
    frames(1);
    o.destroy();
    EXPECT_NE(scene.find("o"), nullptr) << "destroy waits for the end of the frame";
    frames(1);
    EXPECT_EQ(scene.find("o"), nullptr);
    // Drops what the object wrote on its way out, so that anything in the journal afterwards would
    // be a late call.
    journal.clear();
    frames(30);
    EXPECT_TRUE(journal.empty());
    // The waiting call is taken out of the scheduler, not merely skipped when its time comes.
    EXPECT_EQ(scene.scheduler().size(), 0u);
}

TEST_F(SceneTest, DestroyTakesChildrenAndCallsOnDestroy) {
    auto& parent = scene.create("parent");
    auto& child = scene.create("child", &parent);
    child.addComponent<Probe>(&journal);
    ObjectRef ref(&child);
    frames(1);
    journal.clear();
    parent.destroy();
    frames(1);
    // destroy only marks the parent, so the child still gets this frame's update before its
    // disable and destroy.
    EXPECT_EQ(journal, (Journal{"p:update", "p:disable", "p:destroy"}));
    // The reference turns false once its object is gone, so a holder can test it instead of
    // keeping a dangling pointer.
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, WorldTransformFollowsTheParent) {
    auto& parent = scene.create("parent");
    parent.setLocalPosition({10, 0, -1});
    parent.setLocalEulerAngles({0, 0, 90});
    parent.setLocalScale({2, 2, 1});
    auto& child = scene.create("child", &parent);
    child.setLocalPosition({1, 0, -2});
    // Scale, then turn, then move: (1, 0) doubled is (2, 0), turned by 90 degrees (0, 2), and
    // moved by 10 in x (10, 2). In depth, -2 × 1 - 1 = -3.
    Vec3 w = child.position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    EXPECT_NEAR(w.z, -3, 1e-5);
    EXPECT_FLOAT_EQ(child.rotation(), 90);

    // The world position is turned back into a local one under the parent. That local value is
    // kept, so moving the parent from x = 10 to 0 carries the child from 0 to -10.
    child.setPosition({0, 0, 0});
    EXPECT_NEAR(child.position().x, 0, 1e-5);
    EXPECT_NEAR(child.position().y, 0, 1e-5);
    parent.setLocalPosition({0, 0, 0}); // a change up the tree reaches the cached child
    EXPECT_NEAR(child.position().x, -10, 1e-4);

    // The child's local values are worked out afresh for its new place at the root; the scale of 2
    // it had from its parent becomes its own.
    child.setParent(nullptr);
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_NEAR(child.position().x, -10, 1e-4) << "re-parenting keeps the world position";
    EXPECT_NEAR(child.lossyScale().x, 2, 1e-5);
}

// Components record which step of the frame they ran in; the order must be the frame's.
TEST_F(SceneTest, FrameOrderIsPointerUpdateDelayedCalls) {
    auto* p = scene.create("o").addComponent<Probe>(&journal);
    // Gets start out of the way, so that the journal below holds only what an ordinary frame does.
    frames(1);
    journal.clear();
    // A delay of 0 does not call at once: the call waits for the next frame and runs after update.
    p->invoke("ping", 0);
    frames(1);
    EXPECT_EQ(journal, (Journal{"p:update", "p:ping"}));
    journal.clear();
    bool ranAtEnd = false;
    // The callback refers to locals of this test, so the frame that runs it must come before the
    // test ends.
    scene.atEndOfFrame([&] {
        ranAtEnd = true;
        journal.push_back("end");
    });
    frames(1);
    EXPECT_TRUE(ranAtEnd);
    EXPECT_EQ(journal, (Journal{"p:update", "end"}));
}

TEST_F(SceneTest, ComponentMadeDuringAFrameStartsTheNextFrame) {
    auto& o = scene.create("o");
    frames(1);
    // Added between two frames: awake and enable run at once, while start waits for the next frame
    // and comes just before its update.
    o.addComponent<Probe>(&journal);
    EXPECT_EQ(journal, (Journal{"p:awake", "p:enable"}));
    frames(1);
    EXPECT_EQ(journal, (Journal{"p:awake", "p:enable", "p:start", "p:update"}));
}

} // namespace
} // namespace pavo
