#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/audio.h"

namespace pavo {

/// Sound output through SDL_mixer. Opens the sound device, or SDL's dummy driver when there
/// is none, or goes on silently when even that fails; every sound played is recorded either
/// way, so the dump and the tests see the same list with or without a speaker.
///
/// Opening a device can take a tenth of a second (probing a missing sound card takes
/// longer than drawing a window), so it runs on a thread of its own from the constructor
/// on, while the caller makes its window and builds its scene. A WAV file decoded meanwhile
/// is checked and timed from its own header at once and given its samples in the mixer's
/// format by the first call that needs the mixer (the first sound played), which waits for
/// it. Only those calls, made at the same frames in every run of a scene, wait and log what
/// the device did, so a replay writes the same lines whichever thread was quicker.
///
/// SDL_mixer stops every channel still playing a chunk that is freed, so each clip played is
/// held here until its play has ended: its length has passed on the scene's clock and, when
/// the device's own time counts, its channel has finished.
class SdlAudio : public Audio {
public:
    /// When a play has ended.
    enum class Timing {
        Device,    ///< its channel has finished too: what a window's listener hears
        SceneClock ///< its length has passed on the scene's clock: headless runs, whose fixed
                   ///< steps run faster than the dummy driver's real time
    };

    /// Starts opening the mixer at 44100 Hz with 32 channels; closes it when destroyed.
    /// Clips it decoded must not be played after it is gone. Make it after SDL_Init on the
    /// thread that runs SDL, and set no SDL hint until the first call below returns.
    /// `muted` (the --mute option) goes straight to the dummy driver: sounds keep their
    /// timing and nothing is heard.
    explicit SdlAudio(bool muted = false, Timing timing = Timing::Device);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Whether a mixer is open (sounds are mixed, even if only into the dummy driver).
    bool mixing() {
        ready();
        return mixing_;
    }

    /// WAV, OGG or MP3 bytes into a clip named `path`; none when they are not a sound.
    std::shared_ptr<AudioClip> decode(const std::string& path,
                                      const std::vector<unsigned char>& bytes) override;
    /// Plays on a free channel, panned mildly by the world x of `position`; recorded always.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volume, Vec3 position) override;
    /// Clamped to 0..1; applies at once to the sounds already playing.
    void setMasterVolume(float volume) override;
    float masterVolume() const override { return master_; }
    const std::vector<PlayedSound>& played() const override { return played_; }
    void startFrame(long frame, double time) override;
    /// How many clips are held because their play has not ended yet.
    std::size_t clipsPlaying() const { return playing_.size(); }

private:
    /// A clip held while it plays: on `channel` (-1: on none), its length over at `until`.
    struct Playing {
        std::shared_ptr<AudioClip> clip;
        int channel;
        double until;
    };

    /// A WAV clip decoded before the mixer was open, and the file's bytes it is made from.
    struct Waiting {
        std::weak_ptr<AudioClip> clip;
        std::vector<unsigned char> bytes;
    };

    /// Waits until the mixer is open (or known not to open), then gives the waiting clips
    /// their samples.
    void ready();
    void giveWaitingClipsTheirSamples();
    bool openMixer(bool quietly);
    bool ended(const Playing& p) const;
    std::shared_ptr<AudioClip> decodeWithoutMixer(const std::string& path,
                                                  const std::vector<unsigned char>& bytes) const;

    bool subsystem_ = false;
    bool mixing_ = false;
    bool fellBack_ = false; ///< the dummy driver took the place of the one asked for
    float master_ = 1.0f;
    Timing timing_;
    long frame_ = -1;
    double time_ = 0;
    std::vector<Playing> playing_;
    std::vector<PlayedSound> played_;
    std::vector<Waiting> waiting_;
    std::thread opening_;
};

} // namespace pavo
