// What may show in the camera's view: only what is known to lie wholly outside it, or is
// inactive, is not drawn, so a tween of it needs no frame drawn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "platform/engine/texture.h"
#include "platform/engine/visibility.h"

namespace pavo {
namespace {

// The camera at (2, 1) on a 1280 × 720 screen sees x from 2 - 8.89 to 2 + 8.89 and y from
// -4 to 6.
constexpr float kLeft = 2 - 5.f * 1280 / 720, kRight = 2 + 5.f * 1280 / 720, kTop = 6;

// A sprite one unit square at (x, y).
SceneObject& square(Scene& s, float x, float y) {
    SceneObject& o = s.create("square");
    // The position is the square's middle, so its edges lie 0.5 away on each side; the cases below
    // allow for that half when they put an edge a tenth from the view's border.
    o.setPosition({x, y, 0});
    o.addComponent<Sprite>()->size = {1, 1};
    return o;
}

// Each case builds one object in a scene of its own and asks mayShow twice: with the camera, where
// the answer must match the table, and with none.
TEST(Visibility, OnlyWhatLiesWhollyOutOfViewOrIsInactiveCannotShow) {
    struct Case {
        const char* what;
        // The lambdas spell out their return type because a deduced one would drop the reference
        // and return the object by value.
        std::function<SceneObject&(Scene&)> make;
        bool shows;
    };
    const std::vector<Case> cases = {
        {"in the middle", [](Scene& s) -> SceneObject& { return square(s, 2, 1); }, true},
        {"far left, where a hidden menu button waits",
         [](Scene& s) -> SceneObject& { return square(s, -50, 1); }, false},
        {"its right edge a tenth inside the left edge",
         [](Scene& s) -> SceneObject& { return square(s, kLeft - 0.4f, 1); }, true},
        {"a tenth past the right edge",
         [](Scene& s) -> SceneObject& { return square(s, kRight + 0.6f, 1); }, false},
        {"a tenth past the right edge, turned so that a corner reaches in",
         [](Scene& s) -> SceneObject& {
             // Unturned, the left edge stands 0.1 outside the view. At 45 degrees the half-width
             // grows from 0.5 to about 0.707, more than the 0.6 to the border, so a corner enters
             // by about 0.107.
             SceneObject& o = square(s, kRight + 0.6f, 1);
             o.setLocalEulerAngles({0, 0, 45});
             return o;
         },
         true},
        {"above the top edge", [](Scene& s) -> SceneObject& { return square(s, 2, kTop + 0.6f); },
         false},
        {"above the top edge, scaled up to reach in",
         [](Scene& s) -> SceneObject& {
             // Scale 3 makes the half-height 1.5, so the bottom edge lies at 7.2 - 1.5 = 5.7,
             // below the view's top at 6; at scale 1 it would be at 6.7, out of view.
             SceneObject& o = square(s, 2, kTop + 1.2f);
             o.setLocalScale({3, 3, 1});
             return o;
         },
         true},
        {"far left with a child in the middle",
         [](Scene& s) -> SceneObject& {
             SceneObject& o = square(s, -50, 1);
             // The child lands at x = -50 + 52 = 2, the view's middle, while the parent's own
             // sprite stays far outside: the answer has to take children into account.
             s.create("child", &o).setLocalPosition({52, 0, 0});
             o.findChild("child")->addComponent<Sprite>()->size = {1, 1};
             return o;
         },
         true},
        {"inactive in the middle",
         [](Scene& s) -> SceneObject& {
             SceneObject& o = square(s, 2, 1);
             o.setActive(false);
             return o;
         },
         false},
        {"its renderer switched off, in the middle",
         [](Scene& s) -> SceneObject& {
             SceneObject& o = square(s, 2, 1);
             // The object itself stays active, so the expected false rests on the renderer alone.
             o.getComponent<Sprite>()->rendererEnabled = false;
             return o;
         },
         false},
        {"a loaded picture far left",
         [](Scene& s) -> SceneObject& {
             SceneObject& o = s.create("picture");
             o.setPosition({-50, 1, 0});
             o.addComponent<Sprite>()->setTexture(std::make_shared<Texture>(
                 100, 100, std::vector<unsigned char>(100 * 100 * 4, 255)));
             return o;
         },
         false},
        {"a loaded picture far left, two thousand pixels wide: it reaches in",
         [](Scene& s) -> SceneObject& {
             SceneObject& o = s.create("picture");
             o.setPosition({-5, 1, 0});
             o.addComponent<Sprite>()->setTexture(
                 std::make_shared<Texture>(2000, 1, std::vector<unsigned char>(2000 * 4, 255)));
             return o;
         },
         true},
        {"a picture not loaded yet, far left: its size is not known",
         [](Scene& s) -> SceneObject& {
             SceneObject& o = s.create("picture");
             o.setPosition({-50, 1, 0});
             // Only the path is set and no texture is given, so there are no bounds to compare
             // with the view; the doubt must count as showing.
             o.addComponent<Sprite>()->texture.path = "Divers_png/ailleurs";
             return o;
         },
         true},
        {"a text far left",
         [](Scene& s) -> SceneObject& {
             SceneObject& o = s.create("text");
             o.setPosition({-50, 1, 0});
             // Unlike the sized sprite at the same x of -50, a text is expected to count as
             // showing wherever it stands.
             o.addComponent<TextLabel>()->text = "loin";
             return o;
         },
         true},
    };
    for (const Case& c : cases) {
        // Declared before the scene built on it, so it is destroyed after it. Its 1280 × 720 size
        // gives the shape that kLeft and kRight are worked out from.
        Platform platform;
        platform.screenWidth = 1280;
        platform.screenHeight = 720;
        Scene scene(platform);
        SceneObject& cam = scene.create("Main Camera");
        cam.setPosition({2, 1, -10});
        cam.addComponent<Camera>();
        SceneObject& o = c.make(scene);
        EXPECT_EQ(mayShow(o, scene.mainCamera()), c.shows) << c.what;
        // An inactive object may give either answer here. The one with its renderer switched off
        // is still active, so without a camera it must count.
        EXPECT_TRUE(mayShow(o, nullptr) || !o.activeInHierarchy())
            << c.what << ": without a camera all that is active counts";
    }
}

} // namespace
} // namespace pavo
