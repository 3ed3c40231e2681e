#include "platform/media/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/engine/log.h"

namespace pavo {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 32;
// How far the world x of a sound turns it to one side, at most: a hint of direction that
// never takes the sound away from either ear.
constexpr float kMaxPan = 0.3f;
constexpr float kPanDistance = 10.0f; // world units from the centre for the full pan

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

void freeChunk(void* chunk) {
    Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

bool startsWith(const std::vector<unsigned char>& bytes, const char* magic) {
    size_t n = std::strlen(magic);
    return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

float chunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0.0f;
    float bytesPerSecond =
        float(frequency) * float(channels) * float(SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? float(chunk.alen) / bytesPerSecond : 0.0f;
}

// A WAV file's length from its own samples, none when SDL cannot read it. Every WAV clip is
// timed so, whether the mixer was open when it was decoded or not: a scene's timings never
// depend on which thread won. The mixer's copy, resampled to the device's rate, lasts as
// long to within a sample.
std::optional<float> wavSeconds(const std::vector<unsigned char>& bytes) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return std::nullopt;
    SDL_FreeWAV(buffer);
    float bytesPerSecond = float(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    return bytesPerSecond > 0 ? float(length) / bytesPerSecond : 0;
}

Mix_Chunk* loadChunk(const std::vector<unsigned char>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return Mix_LoadWAV_RW(rw, 1);
}

void pan(int channel, float worldX) {
    float p = std::clamp(worldX / kPanDistance, -1.0f, 1.0f) * kMaxPan;
    auto left = Uint8(255.0f * (1.0f - std::max(0.0f, p)));
    auto right = Uint8(255.0f * (1.0f + std::min(0.0f, p)));
    Mix_SetPanning(channel, left, right);
}

// Keeps what the C libraries below write on stderr out of the terminal for as long as it
// lives: without a sound card ALSA prints a dozen lines of its own while SDL probes it,
// where our one log line says all there is to say. Stderr is the process's: the log writes
// through a copy of it made before, so its lines from any thread still reach the terminal.
class QuietStderr {
public:
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

} // namespace

SdlAudio::SdlAudio(bool muted, Timing timing) : timing_(timing) {
    if (muted) {
        // Straight to the dummy driver, which opens at once: no device is probed, so no
        // thread is needed, and the hint is set here on the caller's thread.
        Log::info("audio: muted; using the dummy driver");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        mixing_ = openMixer(false);
        if (!mixing_) Log::warning("audio: no sound output at all; sounds are recorded, not heard");
        return;
    }
    opening_ = std::thread([this] {
        mixing_ = openMixer(true);
        // SDL keeps per-thread data (its error text) that only its own threads free.
        SDL_TLSCleanup();
    });
}

SdlAudio::~SdlAudio() {
    waiting_.clear(); // nothing plays any more: the clips waiting for samples need none
    ready();
    if (mixing_) Mix_HaltChannel(-1);
    playing_.clear(); // every channel is stopped: letting the clips go cuts nothing short
    if (mixing_) Mix_CloseAudio();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::ready() {
    if (!opening_.joinable()) return;
    opening_.join();
    if (!mixing_ && !subsystem_) {
        // The driver asked for (SDL_AUDIODRIVER) does not even start: only a hint, set
        // here on the caller's thread, can send SDL's audio start to the dummy driver.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        fellBack_ = true;
        mixing_ = openMixer(false);
    }
    if (fellBack_) Log::info("audio: no sound device; using the dummy driver");
    if (!mixing_) Log::warning("audio: no sound output at all; sounds are recorded, not heard");
    giveWaitingClipsTheirSamples();
}

void SdlAudio::giveWaitingClipsTheirSamples() {
    for (Waiting& w : waiting_) {
        std::shared_ptr<AudioClip> clip = w.clip.lock();
        if (!clip || !mixing_) continue; // without a mixer a clip plays nothing anyway
        if (Mix_Chunk* chunk = loadChunk(w.bytes))
            clip->setSamples(chunk, &freeChunk, chunk->alen);
        else
            Log::warning("audio: " + clip->path() + " could not be made ready to play");
    }
    waiting_.clear();
}

// Runs on the opening thread, so it touches nothing of SDL but its audio and sets no hint
// while the caller's thread makes a window; it logs nothing either, `ready` does. `quietly`
// keeps the sound libraries' own lines off the terminal while the device is probed.
bool SdlAudio::openMixer(bool quietly) {
    std::optional<QuietStderr> quiet;
    if (quietly) quiet.emplace();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystem_ = true;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // No sound card: SDL's dummy driver still runs the mixer, so sounds keep their
        // timing with nothing to hear. Naming the driver overrides an SDL_AUDIODRIVER
        // variable naming the one that failed.
        fellBack_ = true;
        if (SDL_AudioInit("dummy") != 0 ||
            Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
            return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_MasterVolume(int(master_ * MIX_MAX_VOLUME));
    return true;
}

std::shared_ptr<AudioClip> SdlAudio::decode(const std::string& path,
                                            const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return nullptr;
    const bool wav = startsWith(bytes, "RIFF");
    // A scene built while the device opens does not wait for it: its WAV clips are checked
    // now and get their samples from the first call that waits for the mixer (`ready`),
    // usually the first sound played. Whether the opening thread has
    // finished yet is not asked: the answer differs from run to run, and so would the frame
    // at which the device's lines are logged.
    if (wav && opening_.joinable()) {
        std::shared_ptr<AudioClip> clip = decodeWithoutMixer(path, bytes);
        if (clip) waiting_.push_back({clip, bytes});
        return clip;
    }
    ready();
    if (!mixing_) return decodeWithoutMixer(path, bytes);
    Mix_Chunk* chunk = loadChunk(bytes);
    if (!chunk) return nullptr;
    const float seconds = wav ? wavSeconds(bytes).value_or(0.0f) : chunkSeconds(*chunk);
    return std::make_shared<AudioClip>(path, chunk, &freeChunk, seconds, chunk->alen);
}

// Without a mixer nothing can play, but a sound that loads must still load (and a file that
// is not a sound must still be refused), so the dump reads the same with or without output.
// WAV files are checked in full; other formats only by their signature.
std::shared_ptr<AudioClip>
SdlAudio::decodeWithoutMixer(const std::string& path,
                             const std::vector<unsigned char>& bytes) const {
    if (startsWith(bytes, "RIFF")) {
        std::optional<float> seconds = wavSeconds(bytes);
        return seconds ? std::make_shared<AudioClip>(path, nullptr, nullptr, *seconds) : nullptr;
    }
    bool mp3Frame = bytes.size() >= 2 && bytes[0] == 0xff && (bytes[1] & 0xe0) == 0xe0;
    if (startsWith(bytes, "OggS") || startsWith(bytes, "ID3") || mp3Frame)
        return std::make_shared<AudioClip>(path, nullptr, nullptr, 0.0f);
    return nullptr;
}

void SdlAudio::playOneShot(std::shared_ptr<AudioClip> clip, float volume, Vec3 position) {
    if (!clip) return;
    // The record shows what is heard: the mixer's master volume scales every channel.
    played_.push_back({frame_, clip->path(), volume * master_, position});
    ready();
    const double until = time_ + double(clip->seconds());
    auto* chunk = static_cast<Mix_Chunk*>(clip->backendData());
    // With every channel busy the new sound is dropped rather than cutting another short.
    int channel = mixing_ && chunk ? Mix_GroupAvailable(-1) : -1;
    if (channel >= 0) {
        Mix_Volume(channel, int(clamp01(volume) * MIX_MAX_VOLUME + 0.5f));
        pan(channel, position.x);
        if (Mix_PlayChannel(channel, chunk, 0) < 0) channel = -1;
    }
    // Held on the scene's clock even when nothing is heard, so that a run holds the same
    // clips at the same frames with a sound card, without one, or with every channel busy.
    playing_.push_back({std::move(clip), channel, until});
}

void SdlAudio::startFrame(long frame, double time) {
    frame_ = frame;
    time_ = time;
    std::erase_if(playing_, [this](const Playing& p) { return ended(p); });
}

bool SdlAudio::ended(const Playing& p) const {
    // A clip's length is measured to a sample; the clock's steps may land a hair short.
    if (time_ + 1e-6 < p.until) return false;
    if (timing_ == Timing::SceneClock || p.channel < 0) return true;
    // A finished channel keeps naming the chunk it last played; only a playing one reads it.
    return !Mix_Playing(p.channel) || Mix_GetChunk(p.channel) != p.clip->backendData();
}

void SdlAudio::setMasterVolume(float volume) {
    ready();
    master_ = clamp01(volume);
    // The mixer's own master volume also reaches the sounds already playing.
    if (mixing_) Mix_MasterVolume(int(master_ * MIX_MAX_VOLUME + 0.5f));
}

} // namespace pavo
