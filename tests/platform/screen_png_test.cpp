#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/desktop/screen_png.h"
#include "platform/engine/image_io.h"
#include "platform/engine/input.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_label.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

namespace fs = std::filesystem;

// A screen of 4 × 2 pixels whose colour is the number of frames drawn so far, so that a
// picture tells which drawing it was read from.
class CountingRenderer : public Renderer {
public:
    void render(Scene&) override { ++drawn; }
    bool readPixels(std::vector<unsigned char>& rgb, int& w, int& h) override {
        w = 4, h = 2;
        rgb.assign(size_t(w) * h * 3, static_cast<unsigned char>(drawn * 60));
        return true;
    }
    int drawn = 0;
};

struct ScreenPngTest : ::testing::Test {
    /// Asks for the picture, then runs one frame (drawn with `renderer` when given).
    std::optional<std::optional<std::string>> save(const std::string& folder,
                                                   const std::string& name, Renderer* r) {
        std::optional<std::optional<std::string>> written;
        saveScreenPngAtEndOfFrame(scene, folder, name,
                                  [&](const std::optional<std::string>& p) { written = p; });
        EXPECT_FALSE(written) << "nothing before the end of the frame";
        scene.frame(0.02f, Input{}, r);
        return written;
    }
    test::TempDir dir;
    Platform platform;
    Scene scene{platform};
    CountingRenderer renderer;
};

// Other programs are handed the path: it is absolute even for a folder given relative to
// where the app runs, and the folder is made.
TEST_F(ScreenPngTest, TheScreenOfTheFrameIsWrittenUnderItsAbsolutePath) {
    scene.frame(0.02f, Input{}, &renderer);
    const fs::path relative = fs::relative(dir.path() / "new folder", fs::current_path());
    ASSERT_TRUE(relative.is_relative());
    auto written = save(relative.string(), "share-1.png", &renderer);
    ASSERT_TRUE(written);
    ASSERT_TRUE(*written);
    EXPECT_EQ(**written, (dir.path() / "new folder" / "share-1.png").string());
    auto png = ImageIo::load(**written);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 4);
    EXPECT_EQ(png->height, 2);
    EXPECT_EQ(png->pixels[0], 120) << "the second frame's drawing, without loss";
}

TEST_F(ScreenPngTest, NoScreenOrABadNameWritesNothingAndSaysSo) {
    auto noScreen = save(dir.str(), "share-1.png", nullptr);
    auto badName = save(dir.str(), "../share-1.png", &renderer);
    ASSERT_TRUE(noScreen);
    EXPECT_EQ(*noScreen, std::nullopt);
    ASSERT_TRUE(badName);
    EXPECT_EQ(*badName, std::nullopt);
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "share-1.png"));
}

// Draws off screen a picture whose every pixel counts the sprites and labels drawn: those
// with their switch on, in active objects.
class SpriteCountingRenderer : public CountingRenderer {
public:
    bool renderToTarget(Scene& scene, int w, int h, std::vector<unsigned char>& rgb,
                        float) override {
        int n = 0;
        scene.forEach([&](SceneObject& o) {
            if (!o.activeInHierarchy()) return;
            if (auto* s = o.getComponent<Sprite>(); s && s->rendererEnabled) ++n;
            if (auto* l = o.getComponent<TextLabel>(); l && l->rendererEnabled) ++n;
        });
        rgb.assign(std::size_t(w) * std::size_t(h) * 3, static_cast<unsigned char>(n));
        return true;
    }
};

// What stands over the picture stays out of the file, and only of the file: every switch
// is back as it was once the picture is drawn, one already off stays off, and an object
// gone before the end of the frame is passed over.
TEST_F(ScreenPngTest, ThePictureLeavesOutWhatIsGivenAndOnlyThere) {
    platform.screenWidth = 6, platform.screenHeight = 3;
    SceneObject& image = scene.create("image");
    image.addComponent<Sprite>();
    SceneObject& bouton = scene.create("bouton");
    bouton.addComponent<Sprite>();
    SceneObject& texte = scene.create("texte", &bouton);
    texte.addComponent<TextLabel>();
    SceneObject& eteint = scene.create("eteint", &bouton);
    eteint.addComponent<Sprite>()->rendererEnabled = false;
    SceneObject& parti = scene.create("parti");
    parti.addComponent<Sprite>();
    SpriteCountingRenderer r;
    std::optional<std::optional<std::string>> written;
    saveScenePngAtEndOfFrame(scene, {&bouton, &parti}, dir.str(), "share-1.png",
                             [&](const std::optional<std::string>& p) { written = p; });
    parti.destroy();
    scene.frame(0.02f, Input{}, &r);
    ASSERT_TRUE(written);
    ASSERT_TRUE(*written);
    auto png = ImageIo::load(**written);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 6);
    EXPECT_EQ(png->height, 3);
    EXPECT_EQ(png->pixels[0], 1) << "the picture alone";
    EXPECT_TRUE(bouton.getComponent<Sprite>()->rendererEnabled);
    EXPECT_TRUE(texte.getComponent<TextLabel>()->rendererEnabled);
    EXPECT_FALSE(eteint.getComponent<Sprite>()->rendererEnabled);
}

// A renderer that draws nothing off screen gives no file, and says why.
TEST_F(ScreenPngTest, NoOffScreenPictureWritesNothing) {
    std::optional<std::optional<std::string>> written;
    saveScenePngAtEndOfFrame(scene, {}, dir.str(), "share-1.png",
                             [&](const std::optional<std::string>& p) { written = p; });
    scene.frame(0.02f, Input{}, &renderer);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, std::nullopt);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

} // namespace
} // namespace pavo
