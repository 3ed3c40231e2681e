#include <gtest/gtest.h>

#include <string>

#include "platform/engine/log.h"
#include "platform/sdl/video_loader.h"
#include "support/run_program.h"

namespace pavo {
namespace {

// The shipped intro is made by tools/make_resources.py; this keeps it playable by the
// engine's player and within what a child waits through.
TEST(IntroVideo, ShippedFileDecodesAsAShortWidescreenVideo) {
    auto probe = probeVideo(std::string(PAVO_SOURCE_DIR) + "/resources/intro-16-9-android.mp4",
                            test::programDir());
    ASSERT_TRUE(probe.has_value());
    EXPECT_EQ(probe->width * 9, probe->height * 16);
    ASSERT_GT(probe->framesPerSecond, 0);
    double seconds = probe->frames / probe->framesPerSecond;
    EXPECT_GE(seconds, 3.0);
    EXPECT_LE(seconds, 5.0);
    // It opens on the white page the player shows around it.
    ASSERT_FALSE(probe->firstFrame.empty());
    EXPECT_GT(probe->firstFrame[0], 240);
    EXPECT_GT(probe->firstFrame[1], 240);
    EXPECT_GT(probe->firstFrame[2], 240);
}

// Small videos, as a damaged or replaced intro may be: the scaler writes whole aligned
// blocks, so a picture's buffer sized exactly for its pixels was overrun on these; the
// tiniest are refused outright, a picture too small to be worth showing.
TEST(IntroVideo, SmallVideosDecodeWithinTheirBuffersOrAreRefused) {
    struct Case {
        const char* file;
        int width, height; // 0: refused
    };
    const Case cases[] = {
        {"video_2x2.mp4", 0, 0},
        {"video_6x4.mp4", 0, 0},
        {"video_18x16.mp4", 18, 16},
        {"video_50x30.mp4", 50, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Log::clear();
        auto probe =
            probeVideo(std::string(PAVO_SOURCE_DIR) + "/tests/data/" + c.file, test::programDir());
        if (c.width == 0) {
            EXPECT_FALSE(probe.has_value());
            ASSERT_EQ(Log::lines().size(), 1u);
            EXPECT_NE(Log::lines()[0].text.find("too small"), std::string::npos)
                << Log::lines()[0].text;
            continue;
        }
        ASSERT_TRUE(probe.has_value());
        EXPECT_EQ(probe->width, c.width);
        EXPECT_EQ(probe->height, c.height);
        EXPECT_EQ(probe->frames, 3);
        ASSERT_EQ(probe->firstFrame.size(), std::size_t(c.width * c.height * 4));
        // Red all over, to the last pixel of the last row.
        const unsigned char* last = &probe->firstFrame[probe->firstFrame.size() - 4];
        EXPECT_GT(last[0], 200);
        EXPECT_LT(last[1], 60);
        EXPECT_LT(last[2], 60);
        EXPECT_EQ(last[3], 255);
    }
}

} // namespace
} // namespace pavo
