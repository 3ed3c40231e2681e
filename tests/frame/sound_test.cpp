/*
 * Checks two small gates over process-wide switches: Sound::play, which depends on Sound::on, and
 * the DB log functions, which depend on DB::isDebugMode. A recording audio layer and the log's
 * stored lines show what got through. Since both switches outlive a test, each test puts its
 * switch back after changing it.
 */
#include "frame/sound.h"
#include "support/fake_audio.h"

#include <gtest/gtest.h>

#include "frame/db.h"
#include "platform/engine/audio.h"
#include "platform/engine/log.h"
#include "platform/engine/platform.h"
#include "platform/engine/scene.h"

namespace pavo {
namespace {

using RecordingAudio = test::FakeAudio;

std::shared_ptr<AudioClip> clip(const char* name) {
    return std::make_shared<AudioClip>(name, nullptr, nullptr, 0.5f);
}

TEST(Sound, PlaysOnlyAnExistingClipWhenOnAndTheSceneHasAudio) {
    RecordingAudio audio;
    Platform quiet, loud;
    loud.audio = &audio;
    Scene silent(quiet), scene(loud);
    ASSERT_TRUE(Sound::on) << "on from the first use";
    // The clip is valid and sound is on, so the platform's missing audio is the only reason for
    // silence here.
    Sound::play(silent, clip("Sons/sans_sortie")); // no audio on the platform: nothing, no crash
    Sound::play(scene, nullptr);
    Sound::play(scene, nullptr, 0.5f, {1, 2, 3});
    EXPECT_TRUE(audio.played().empty()) << "a missing clip plays nothing";

    // Without further arguments, the clip must reach the audio layer at volume 1 and at the
    // origin.
    Sound::play(scene, clip("Sons/pop"));
    Sound::play(scene, clip("Sons/clic"), 0.25f, {4, -2, 7});
    Sound::on = false;
    Sound::play(scene, clip("Sons/muet"));
    Sound::on = true;
    Sound::play(silent, clip("Sons/apres"));

    // Of the seven calls above, just pop and clic may be recorded; the size is asserted first
    // because the lines below index both entries.
    ASSERT_EQ(audio.played().size(), 2u);
    EXPECT_EQ(audio.played()[0].clip, "Sons/pop");
    EXPECT_EQ(audio.played()[0].volume, 1.f);
    EXPECT_EQ(audio.played()[0].position, (Vec3{0, 0, 0}));
    EXPECT_EQ(audio.played()[1].clip, "Sons/clic");
    EXPECT_EQ(audio.played()[1].volume, 0.25f);
    EXPECT_EQ(audio.played()[1].position, (Vec3{4, -2, 7}));
}

TEST(DB, WritesAtItsSeverityOnlyInDebugMode) {
    const bool was = DB::isDebugMode;
    const std::pair<void (*)(std::string_view), LogLevel> cases[] = {
        {&DB::Log, LogLevel::Info},
        {&DB::LogWarning, LogLevel::Warning},
        {&DB::LogError, LogLevel::Error},
    };
    for (const auto& [write, level] : cases) {
        // Clearing on each pass makes the count below cover this severity alone: "visible" is
        // kept, "cache" is dropped, which leaves one line.
        Log::clear();
        DB::Init(true);
        write("visible");
        DB::Init(false);
        write("cache");
        ASSERT_EQ(Log::lines().size(), 1u) << Log::levelName(level);
        EXPECT_EQ(Log::lines()[0].text, "visible");
        EXPECT_EQ(Log::lines()[0].level, level);
    }
    DB::Init(was);
}

} // namespace
} // namespace pavo
