#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "support/probe.h"

namespace pavo {
namespace {

using test::Probe;
using Journal = std::vector<std::string>;

// A 100 × 100 screen seeing 10 × 10 world units centred on the origin.
struct PointerTest : ::testing::Test {
    PointerTest() {
        platform.screenWidth = platform.screenHeight = 100;
        auto& cam = scene.create("Main Camera");
        cam.setPosition({0, 0, -10});
        cam.addComponent<Camera>()->designWidth = 0; // 10 units high whatever the shape
    }
    SceneObject& box(const char* tag, Vec3 at, Vec2 size) {
        auto& o = scene.create(tag);
        o.setPosition(at);
        o.addComponent<BoxCollider>()->size = size;
        o.addComponent<Probe>(&journal, tag);
        return o;
    }
    // One frame with the pointer at world point (x, y), held or not.
    void frame(bool down, float x, float y) {
        Input in;
        in.pointerDown = down;
        in.pointer = {(x + 5) * 10, (y + 5) * 10};
        scene.frame(1 / 60.f, in);
    }
    Journal pointerEvents() const {
        Journal out;
        for (auto& j : journal) {
            std::string hook = j.substr(j.find(':') + 1);
            if (hook == "down" || hook == "drag" || hook == "up") out.push_back(j);
        }
        return out;
    }
    Journal journal; // outlives the scene: components write to it as they are destroyed
    Platform platform;
    Scene scene{platform};
};

TEST_F(PointerTest, NearestColliderGetsThePressThenEveryDragAndTheRelease) {
    box("far", {0, 0, 5}, {4, 4});
    box("near", {1, 0, -1}, {4, 4});
    frame(false, 0, 0);
    frame(true, 0.5f, 0);      // inside both: the nearer wins
    frame(true, 3.5f, 0);      // still held, now only over "near"
    frame(true, -4.5f, 4.5f);  // held outside every collider
    frame(false, -4.5f, 4.5f); // released away from it: the release still goes to "near"
    EXPECT_EQ(pointerEvents(), (Journal{"near:down", "near:drag", "near:drag", "near:up"}));
    EXPECT_EQ(scene.pointerTarget(), nullptr);
}

TEST_F(PointerTest, PressOutsideEveryColliderReachesNobody) {
    box("a", {0, 0, 0}, {1, 1});
    frame(true, 3, 3);
    frame(false, 3, 3);
    EXPECT_TRUE(pointerEvents().empty());
}

TEST_F(PointerTest, DisabledColliderOrInactiveObjectIsNotPicked) {
    auto& a = box("a", {0, 0, -2}, {2, 2});
    box("b", {0, 0, 0}, {2, 2});
    a.getComponent<BoxCollider>()->setEnabled(false);
    frame(true, 0, 0);
    frame(false, 0, 0);
    a.getComponent<BoxCollider>()->setEnabled(true);
    a.setActive(false);
    frame(true, 0, 0);
    frame(false, 0, 0);
    EXPECT_EQ(pointerEvents(), (Journal{"b:down", "b:up", "b:down", "b:up"}));
}

} // namespace
} // namespace pavo
