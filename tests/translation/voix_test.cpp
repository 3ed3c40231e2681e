// The voice waits for its moment as a delayed call, which a window that sleeps while nothing
// moves wakes for; a wait it read from the clock each frame would be slept through.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "support/test_world.h"
#include "translation/trad_manager.h"
#include "translation/voix.h"

namespace pavo::test {
namespace {

struct VoixTest : ::testing::Test {
    VoixTest() {
        // The fake audio takes any bytes that begin as a WAV file for a clip of 0.1 s.
        world.dir.write("Sons/Voix/ENGLISH/bonjour.wav", "RIFF clip");
        world.dir.write("Sons/Voix/ENGLISH/encore.wav", "RIFF clip");
        world.dir.write("Traductions/ENGLISH.txt", "bonjour = Hello\n");
        Scene& scene = world.makeScene();
        auto* trad = scene.create("TradManager").addComponent<TradManager>();
        trad->defaultLanguage = "Traductions/ENGLISH";
        trad->languages = {"Traductions/ENGLISH"};
        voix = scene.create("Voix").addComponent<_voix>();
        world.frame(); // both started
    }

    // Runs frames as a sleeping window does: every frame the scene says is quiet is
    // skipped, up to `frames` frames in all.
    void sleepThrough(long frames) {
        Scene& scene = *world.scene;
        const long end = scene.clock().frameCount + frames;
        while (scene.clock().frameCount < end) {
            scene.skipQuietFrames(end - scene.clock().frameCount - 1, TestWorld::kFrame);
            world.frame();
        }
    }

    long playedAt(const std::string& clip) const {
        for (const PlayedSound& s : world.audio.played())
            if (s.clip == clip) return s.frame;
        return -1;
    }

    TestWorld world;
    _voix* voix = nullptr;
};

TEST_F(VoixTest, AWaitingVoiceIsAMomentTheSleepingWindowWakesFor) {
    const long now = world.scene->clock().frameCount;
    voix->dit("bonjour", 1.5f);
    world.frame();
    // Nothing else moves: the scene is quiet until the voice's moment, not for ever.
    EXPECT_LE(world.scene->secondsUntilDue(), 1.5 + 1e-3);
    EXPECT_GT(world.scene->secondsUntilDue(), 1.4);
    sleepThrough(240);
    EXPECT_NEAR(double(playedAt("Sons/Voix/ENGLISH/bonjour")), double(now + 90), 1.0)
        << "said 1.5 s after it was asked for, not when something else woke the window";
}

TEST_F(VoixTest, AVoiceAskedForWhileAnotherSpeaksWaitsForItsEnd) {
    voix->dit("bonjour", 0);
    world.frame();
    const long first = playedAt("Sons/Voix/ENGLISH/bonjour");
    ASSERT_GE(first, 0);
    voix->dit("encore", 0);
    sleepThrough(60);
    // The first lasts 0.1 s: six frames.
    EXPECT_NEAR(double(playedAt("Sons/Voix/ENGLISH/encore")), double(first + 6), 1.0);
}

TEST_F(VoixTest, VoicesTurnedOffDropTheOneWaiting) {
    voix->dit("bonjour", 0.5f);
    voix->active(false);
    sleepThrough(120);
    EXPECT_EQ(playedAt("Sons/Voix/ENGLISH/bonjour"), -1);
    EXPECT_FALSE(voix->isInvoking());
}

} // namespace
} // namespace pavo::test
