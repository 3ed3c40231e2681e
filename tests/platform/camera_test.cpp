#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace pavo {
namespace {

struct CornerCase {
    Vec3 viewport;
    Vec3 world;
    Vec3 screen;
};

// A 1280 × 720 screen, camera at (2, 1, -10) seeing 10 units high: 17.78 units wide.
TEST(Camera, ConversionsAtTheViewportCorners) {
    Platform platform;
    Scene scene(platform);
    auto& o = scene.create("Main Camera");
    o.setPosition({2, 1, -10});
    auto* cam = o.addComponent<Camera>();
    cam->orthographicSize = 5;
    const float halfW = 5.f * 1280 / 720;
    const CornerCase cases[] = {
        {{0, 0, 10}, {2 - halfW, -4, 0}, {0, 0, 10}},
        {{1, 0, 10}, {2 + halfW, -4, 0}, {1280, 0, 10}},
        {{0, 1, 18}, {2 - halfW, 6, 8}, {0, 720, 18}},
        {{1, 1, 0}, {2 + halfW, 6, -10}, {1280, 720, 0}},
        {{0.5f, 0.5f, 10}, {2, 1, 0}, {640, 360, 10}},
    };
    for (const auto& c : cases) {
        Vec3 w = cam->viewportToWorld(c.viewport);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        EXPECT_NEAR(w.z, c.world.z, 1e-4);
        Vec3 s = cam->worldToScreen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4) << "the depth is the distance in front of the camera";
        Vec3 back = cam->screenToWorld(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-3);
        EXPECT_NEAR(back.y, c.world.y, 1e-3);
        Vec3 v = cam->worldToViewport(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-5);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-5);
    }
    EXPECT_EQ(scene.mainCamera(), cam);
}

} // namespace
} // namespace pavo
