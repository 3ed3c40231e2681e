#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/log.h"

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

void pan(int channel, float worldX) {
    float p = std::clamp(worldX / kPanDistance, -1.0f, 1.0f) * kMaxPan;
    auto left = Uint8(255.0f * (1.0f - std::max(0.0f, p)));
    auto right = Uint8(255.0f * (1.0f + std::min(0.0f, p)));
    Mix_SetPanning(channel, left, right);
}

// Keeps what the C libraries below write on stderr out of the terminal for as long as it
// lives: without a sound card ALSA prints a dozen lines of its own while SDL probes it,
// where our one log line says all there is to say.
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

// Starts SDL's audio and opens the mixer on the driver SDL picks (quietly: a missing card
// is not news) or on the one the hint names; false, with SDL's audio stopped, when either
// fails.
bool openDevice(bool quietly) {
    std::optional<QuietStderr> quiet;
    if (quietly) quiet.emplace();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

SdlAudio::SdlAudio(bool muted) {
    mixing_ = openMixer(muted);
    if (!mixing_) Log::warning("audio: no sound output at all; sounds are recorded, not heard");
}

SdlAudio::~SdlAudio() {
    if (mixing_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::openMixer(bool muted) {
    if (muted) Log::info("audio: muted; using the dummy driver");
    for (int attempt = muted ? 1 : 0; attempt < 2; ++attempt) {
        if (attempt == 1) {
            // No sound card (or the driver asked for is missing): SDL's dummy driver still
            // runs the mixer, so sounds keep their timing with nothing to hear. The hint
            // must override an SDL_AUDIODRIVER variable naming the driver that failed.
            if (!muted) Log::info("audio: no sound device; using the dummy driver");
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        }
        if (!openDevice(attempt == 0)) continue;
        subsystem_ = true;
        Mix_AllocateChannels(kChannels);
        Mix_MasterVolume(int(master_ * MIX_MAX_VOLUME));
        return true;
    }
    return false;
}

std::shared_ptr<AudioClip> SdlAudio::decode(const std::string& path,
                                            const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return nullptr;
    if (!mixing_) return decodeWithoutMixer(path, bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) return nullptr;
    return std::make_shared<AudioClip>(path, chunk, &freeChunk, chunkSeconds(*chunk));
}

// Without a mixer nothing can play, but a sound that loads must still load (and a file that
// is not a sound must still be refused), so the dump reads the same with or without output.
// WAV files are checked in full; other formats only by their signature.
std::shared_ptr<AudioClip>
SdlAudio::decodeWithoutMixer(const std::string& path,
                             const std::vector<unsigned char>& bytes) const {
    if (startsWith(bytes, "RIFF")) {
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return nullptr;
        SDL_FreeWAV(buffer);
        float bytesPerSecond =
            float(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
        return std::make_shared<AudioClip>(path, nullptr, nullptr,
                                           bytesPerSecond > 0 ? float(length) / bytesPerSecond : 0);
    }
    bool mp3Frame = bytes.size() >= 2 && bytes[0] == 0xff && (bytes[1] & 0xe0) == 0xe0;
    if (startsWith(bytes, "OggS") || startsWith(bytes, "ID3") || mp3Frame)
        return std::make_shared<AudioClip>(path, nullptr, nullptr, 0.0f);
    return nullptr;
}

void SdlAudio::playOneShot(const AudioClip& clip, float volume, Vec3 position) {
    // The record shows what is heard: the mixer's master volume scales every channel.
    played_.push_back({frame_, clip.path(), volume * master_, position});
    auto* chunk = static_cast<Mix_Chunk*>(clip.backendData());
    if (!mixing_ || !chunk) return;
    // With every channel busy the new sound is dropped rather than cutting another short.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    Mix_Volume(channel, int(clamp01(volume) * MIX_MAX_VOLUME + 0.5f));
    pan(channel, position.x);
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudio::setMasterVolume(float volume) {
    master_ = clamp01(volume);
    // The mixer's own master volume also reaches the sounds already playing.
    if (mixing_) Mix_MasterVolume(int(master_ * MIX_MAX_VOLUME + 0.5f));
}

} // namespace pavo
