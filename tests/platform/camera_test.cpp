/*
 * Checks the conversions between viewport, world and screen points, and how much of the world the
 * camera shows. The first test takes each point through the conversions in both directions, so an
 * error in one cannot be hidden by the opposite error in another. The second changes the screen's
 * shape and compares the size of the view with values worked out from the design area.
 */
#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {
namespace {

// One point in three spaces. In viewport and screen points z is the distance in front of the
// camera, while in the world it is a coordinate.
struct CornerCase {
    Vec3 viewport;
    Vec3 world;
    Vec3 screen;
};

// A 1280 × 720 screen, camera at (2, 1, -10) seeing 10 units high: 17.78 units wide.
TEST(Camera, ConversionsAtTheViewportCorners) {
    // The screen size is left at the Platform's default, which must stay 1280 × 720 for these
    // numbers to hold.
    Platform platform;
    Scene scene(platform);
    auto& o = scene.create("Main Camera");
    o.setPosition({2, 1, -10});
    auto* cam = o.addComponent<Camera>();
    cam->orthographicSize = 5;
    const float halfW = 5.f * 1280 / 720;
    // The camera stands at z = -10, so a depth of 10 gives world z 0, 18 gives 8 and 0 gives -10.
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

// Whatever the screen's shape, the view holds the whole 17.78 × 10 design area and is
// exactly that wide or that high.
TEST(Camera, TheViewAlwaysHoldsTheDesignArea) {
    struct Shape {
        int w, h;
        float halfW, halfH;
    };
    // Half the design width. A screen narrower than 16:9 keeps this width and gains height: 1280 ×
    // 800 gives 8.89 * 800 / 1280 = 5.56 instead of 5.
    const float d = 17.7778f / 2;
    const Shape shapes[] = {
        {1280, 720, d, 5},                  // 16:9, the design itself
        {2400, 1080, 5.f * 2400 / 1080, 5}, // 20:9: wider
        {1280, 800, d, d * 800 / 1280},     // 16:10: taller
        {800, 600, d, d * 600 / 800},       // 4:3
        {720, 1280, d, d * 1280 / 720},     // a portrait window
    };
    for (const Shape& s : shapes) {
        Platform platform;
        platform.screenWidth = s.w;
        platform.screenHeight = s.h;
        Scene scene(platform);
        auto* cam = scene.create("Main Camera").addComponent<Camera>();
        // orthographicSize is not set here, so the result rests on the camera's default and the
        // screen's shape.
        Vec2 half = cam->halfView();
        EXPECT_NEAR(half.x, s.halfW, 1e-3) << s.w << "x" << s.h;
        EXPECT_NEAR(half.y, s.halfH, 1e-3) << s.w << "x" << s.h;
        // With the camera left at the origin, the top of the viewport is half the view's height.
        EXPECT_NEAR(cam->viewportToWorld({1, 1, 0}).y, s.halfH, 1e-3);
        EXPECT_NEAR(cam->unitsPerPixel() * float(s.h), 2 * s.halfH, 1e-3);
    }
}

} // namespace
} // namespace pavo
