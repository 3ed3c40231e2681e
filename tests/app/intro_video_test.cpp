#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/ffmpeg_video_player.h"

namespace pavo {
namespace {

// The shipped intro is made by tools/make_resources.py; this keeps it playable by the
// engine's player and within what a child waits through.
TEST(IntroVideo, ShippedFileDecodesAsAShortWidescreenVideo) {
    auto probe = FfmpegVideoPlayer::probe(std::string(PAVO_SOURCE_DIR) +
                                          "/resources/intro-16-9-android.mp4");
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

} // namespace
} // namespace pavo
