#include <gtest/gtest.h>

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/media/sdl_audio.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

void put16(std::vector<unsigned char>& b, unsigned v) {
    b.push_back(static_cast<unsigned char>(v & 0xff));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
}

void put32(std::vector<unsigned char>& b, std::uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

void putText(std::vector<unsigned char>& b, const char* text) {
    b.insert(b.end(), text, text + 4);
}

// A mono 16-bit PCM WAV file of a 440 Hz tone.
std::vector<unsigned char> toneWav(float seconds, std::uint32_t rate = 22050) {
    const auto samples = std::uint32_t(seconds * float(rate));
    std::vector<unsigned char> b;
    putText(b, "RIFF");
    put32(b, 36 + samples * 2);
    putText(b, "WAVE");
    putText(b, "fmt ");
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, rate);
    put32(b, rate * 2);
    put16(b, 2);
    put16(b, 16);
    putText(b, "data");
    put32(b, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(b, unsigned(std::int16_t(8000 * std::sin(6.2831853 * 440 * i / rate))) & 0xffff);
    return b;
}

std::vector<unsigned char> bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

struct AudioTest : ::testing::Test {
    SdlAudio audio;
};

TEST_F(AudioTest, AWavFileDecodesToAClipOfItsLength) {
    auto clip = audio.decode("Sons/clic", toneWav(0.25f));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->path(), "Sons/clic");
    EXPECT_NEAR(clip->seconds(), 0.25f, 0.01f);
    // Once the mixer is open the clip has its samples, even one decoded while it opened.
    const bool mixing = audio.mixing();
    EXPECT_EQ(clip->backendData() != nullptr, mixing);
}

TEST_F(AudioTest, BytesThatAreNotASoundGiveNone) {
    std::vector<unsigned char> truncated = toneWav(0.1f);
    truncated.resize(30); // the header stops inside the format chunk
    for (const auto& bytes :
         {bytesOf("this is a text file, not a sound at all"), std::vector<unsigned char>{},
          truncated, bytesOf(std::string("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24))})
        EXPECT_FALSE(audio.decode("Sons/faux", bytes));
}

TEST_F(AudioTest, EverySoundPlayedIsRecordedWithItsFrame) {
    auto clip = audio.decode("Sons/clic", toneWav(0.05f));
    ASSERT_TRUE(clip);
    audio.startFrame(7, 0);
    audio.playOneShot(clip, 0.5f, {3, -1, 0});
    audio.setMasterVolume(0); // silent sounds are still recorded
    audio.startFrame(8, 0);
    audio.playOneShot(clip, 1.0f, {-30, 0, 2});
    ASSERT_EQ(audio.played().size(), 2u);
    const PlayedSound& first = audio.played()[0];
    EXPECT_EQ(first.frame, 7);
    EXPECT_EQ(first.clip, "Sons/clic");
    EXPECT_FLOAT_EQ(first.volume, 0.5f);
    EXPECT_FLOAT_EQ(first.position.x, 3);
    EXPECT_FLOAT_EQ(first.position.y, -1);
    EXPECT_EQ(audio.played()[1].frame, 8);
    EXPECT_FLOAT_EQ(audio.played()[1].position.x, -30);
}

TEST_F(AudioTest, ManyOverlappingSoundsAreAllRecorded) {
    auto clip = audio.decode("Sons/long", toneWav(1.0f));
    ASSERT_TRUE(clip);
    // More sounds than channels: the extra ones are dropped by the mixer, not by the record.
    for (int i = 0; i < 40; ++i)
        audio.playOneShot(clip, 1, {});
    EXPECT_EQ(audio.played().size(), 40u);
}

// SDL_mixer stops a channel whose chunk is freed: a sound whose caller lets its clip go at
// once (a voice, a drawing's sound) must still be heard to its end.
TEST(SdlAudioPlay, AClipIsHeldUntilItsPlayHasEndedWhateverTheCallerDoes) {
    for (SdlAudio::Timing timing : {SdlAudio::Timing::SceneClock, SdlAudio::Timing::Device}) {
        SCOPED_TRACE(timing == SdlAudio::Timing::Device ? "device" : "scene clock");
        SdlAudio audio(false, timing);
        std::weak_ptr<AudioClip> held;
        {
            auto clip = audio.decode("Sons/carillon", toneWav(0.3f));
            ASSERT_TRUE(clip);
            held = clip;
            audio.startFrame(1, 10.0);
            audio.playOneShot(clip, 1, {});
        }
        audio.startFrame(2, 10.2);
        EXPECT_FALSE(held.expired()) << "let go a third of the way through";
        audio.startFrame(3, 10.3);
        if (timing == SdlAudio::Timing::Device && audio.mixing()) {
            // The dummy driver plays in real time: the channel ends when 0.3 s have passed,
            // which the scene's clock says nothing of.
            for (int i = 0; i < 500 && !held.expired(); ++i) {
                SDL_Delay(10);
                audio.startFrame(4 + i, 10.3);
            }
        }
        EXPECT_TRUE(held.expired()) << "still held once its play has ended";
        EXPECT_EQ(audio.clipsPlaying(), 0u);
    }
}

TEST_F(AudioTest, MasterVolumeIsClamped) {
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1);
    audio.setMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.25f);
    audio.setMasterVolume(3);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1);
    audio.setMasterVolume(-1);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0);
}

TEST(SdlAudioDevice, TheDummyDriverGivesAMixer) {
    // Tests run with SDL_AUDIODRIVER=dummy, so a mixer must open even without a sound card.
    SdlAudio audio;
    EXPECT_TRUE(audio.mixing());
}

// Without a sound card the libraries under SDL print lines of their own while they look for
// one; the program says it in one log line and the terminal stays clean. With a card the
// mixer opens and nothing is said at all.
TEST(SdlAudioDevice, ProbingForASoundCardPrintsNothing) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    Log::clear();
    test::TempDir dir;
    const std::string file = (dir.path() / "stderr.txt").string();
    std::fflush(stderr);
    const int saved2 = dup(STDERR_FILENO);
    const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDERR_FILENO);
    close(out);
    bool mixing = false;
    {
        SdlAudio audio;
        mixing = audio.mixing();
    }
    std::fflush(stderr);
    dup2(saved2, STDERR_FILENO);
    close(saved2);
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    std::ifstream in(file);
    const std::string printed((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(mixing) << "the dummy driver takes over";
    EXPECT_EQ(printed, "");
    EXPECT_LE(Log::lines().size(), 1u);
}

// Without a sound card SDL looks for one for a tenth of a second before the dummy driver
// takes over; a scene built meanwhile decodes its sounds without waiting. They must come out
// as those decoded once the mixer is open: the same length, the same samples, playable.
TEST(SdlAudioDevice, ASoundDecodedWhileTheDeviceOpensIsTheSameAsOneDecodedAfter) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    const std::vector<unsigned char> wav = toneWav(0.3f);
    {
        SdlAudio audio;
        auto early = audio.decode("Sons/tot", wav);
        EXPECT_FALSE(audio.decode("Sons/faux", bytesOf(std::string("RIFF\x10\0\0\0WAVEjunk", 16))));
        const bool mixing = audio.mixing();
        auto late = audio.decode("Sons/tard", wav);
        ASSERT_TRUE(early && late);
        EXPECT_FLOAT_EQ(early->seconds(), late->seconds());
        EXPECT_EQ(early->bytes(), late->bytes());
        EXPECT_EQ(early->backendData() != nullptr, mixing);
        EXPECT_EQ(late->backendData() != nullptr, mixing);
        audio.playOneShot(early, 1, {});
        EXPECT_EQ(audio.played().size(), 1u);
    }
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST(SdlAudioDevice, MutedItMixesOnTheDummyDriver) {
    Log::clear();
    SdlAudio audio(true);
    EXPECT_TRUE(audio.mixing());
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].text.find("muted"), std::string::npos);
}

} // namespace
} // namespace pavo
