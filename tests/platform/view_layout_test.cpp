#include <gtest/gtest.h>

#include "platform/engine/camera.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/view_layout.h"

namespace pavo {
namespace {

struct ViewLayoutTest : ::testing::Test {
    ViewLayoutTest() {
        platform.screenWidth = 1280;
        platform.screenHeight = 720;
        scene.create("Main Camera").addComponent<Camera>();
    }
    void frame() { scene.frame(1 / 60.f, Input{}); }
    void resize(int w, int h) {
        platform.screenWidth = w;
        platform.screenHeight = h;
        frame();
    }
    Vec3 corner(float x, float y) { return scene.mainCamera()->viewportToWorld({x, y, 0}); }

    Platform platform;
    Scene scene{platform};
};

// A picture shown now and then (a viewfinder) is hidden while the window changes shape:
// shown again, it keeps to the view it appears in.
TEST_F(ViewLayoutTest, AHiddenObjectIsPlacedAgainWhenShown) {
    SceneObject& groupe = scene.create("Groupe");
    SceneObject& coin = scene.create("Coin", &groupe);
    auto* a = coin.addComponent<ViewAnchor>();
    a->anchor = {1, 1};
    a->offset = {-0.5f, -0.5f};
    SceneObject& fond = scene.create("Fond", &groupe);
    fond.addComponent<Sprite>()->size = {1, 1};
    fond.addComponent<FillView>();
    frame();
    groupe.setActive(false);
    resize(720, 1280);
    groupe.setActive(true);
    const Vec3 top = corner(1, 1);
    EXPECT_NEAR(coin.position().x, top.x - 0.5f, 1e-4);
    EXPECT_NEAR(coin.position().y, top.y - 0.5f, 1e-4);
    EXPECT_NEAR(fond.localScale().y, 2 * top.y, 1e-3) << "the cover is as tall as the new view";
}

// The viewfinder's corners sit at the view's corners when their parent rests at scale 1,
// and come in with it while it grows from smaller.
TEST_F(ViewLayoutTest, UnscaledInParentFollowsTheParentsScale) {
    SceneObject& cadre = scene.create("Cadre");
    cadre.setPosition({1, 0.5f, -2});
    SceneObject& coin = scene.create("Coin", &cadre);
    auto* a = coin.addComponent<ViewAnchor>();
    a->anchor = {0, 0};
    a->offset = {0.4f, 0.4f};
    a->unscaledInParent = true;
    cadre.setLocalScale({0.6f, 0.6f, 1});
    frame();
    const Vec3 bas = corner(0, 0);
    const Vec2 local{bas.x + 0.4f - 1, bas.y + 0.4f - 0.5f};
    EXPECT_NEAR(coin.localPosition().x, local.x, 1e-4);
    EXPECT_NEAR(coin.localPosition().y, local.y, 1e-4);
    EXPECT_NEAR(coin.position().x, 1 + 0.6f * local.x, 1e-4) << "drawn in by the small scale";
    cadre.setLocalScale({1, 1, 1});
    EXPECT_NEAR(coin.position().x, bas.x + 0.4f, 1e-4);
    EXPECT_NEAR(coin.position().y, bas.y + 0.4f, 1e-4);
}

} // namespace
} // namespace pavo
