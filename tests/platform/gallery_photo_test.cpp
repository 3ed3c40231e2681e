#include <gtest/gtest.h>

#include "platform/desktop/gallery_photo.h"
#include "platform/desktop/recording_services.h"
#include "platform/engine/image_io.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

// A screen of 4 × 2 pixels whose colour is the number of frames drawn so far, so that a
// photo tells which drawing it was read from.
class CountingRenderer : public Renderer {
public:
    void render(Scene&) override { ++drawn; }
    bool readPixels(std::vector<unsigned char>& rgb, int& w, int& h) override {
        if (drawn == 0) return false;
        w = 4, h = 2;
        rgb.assign(size_t(w) * h * 3, static_cast<unsigned char>(drawn * 60));
        return true;
    }
    int drawn = 0;
};

struct GalleryPhotoTest : ::testing::Test {
    GalleryPhotoTest() { platform.services.gallery = &saver; }
    test::TempDir dir;
    ServiceLog log;
    RecordingGallerySaver saver{log, dir.str()};
    Platform platform;
    Scene scene{platform};
    CountingRenderer renderer;
};

TEST_F(GalleryPhotoTest, ThePhotoIsTheScreenDrawnInTheFrameItWasAskedIn) {
    scene.frame(0.02f, Input{}, &renderer);
    savePhotoAtEndOfFrame(scene, "Dessins_Pavo", "d.jpg");
    EXPECT_TRUE(log.calls().empty()); // nothing is read before the frame is drawn
    scene.frame(0.02f, Input{}, &renderer);
    ASSERT_EQ(log.calls().size(), 1u);
    EXPECT_EQ(log.calls()[0].arguments,
              (std::vector<std::string>{"Dessins_Pavo", "d.jpg", "4x2", "saved"}));
    auto photo = ImageIo::load((dir.path() / "Dessins_Pavo" / "d.jpg").string());
    ASSERT_TRUE(photo);
    EXPECT_NEAR(photo->pixels[0], 120, 6); // the second frame's drawing
    scene.frame(0.02f, Input{}, &renderer);
    EXPECT_EQ(log.calls().size(), 1u); // one request, one photo
}

TEST_F(GalleryPhotoTest, AFrameWithoutAScreenSavesNothingAndLogsOneLine) {
    savePhotoAtEndOfFrame(scene, "Dessins_Pavo", "d.jpg");
    Log::clear();
    scene.frame(0.02f, Input{});
    EXPECT_TRUE(log.calls().empty());
    EXPECT_EQ(Log::lines().size(), 1u);
}

} // namespace
} // namespace pavo
