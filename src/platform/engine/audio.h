#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace pavo {

/// A decoded sound, ready to play; made by an Audio from a file's bytes.
class AudioClip {
public:
    /// `bytes`: what the decoded samples take in memory.
    AudioClip(std::string path, void* backendData, void (*release)(void*), float seconds,
              std::size_t bytes = 0)
        : path_(std::move(path)), data_(backendData), release_(release), seconds_(seconds),
          bytes_(bytes) {}
    ~AudioClip() {
        if (data_ && release_) release_(data_);
    }
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }
    float seconds() const { return seconds_; }
    /// The samples as the output plays them; none until the output has them.
    void* backendData() const { return data_; }
    /// Gives a clip made before its output was open the samples it plays, once, taking
    /// `bytes` in memory; they are released with the clip.
    void setSamples(void* backendData, void (*release)(void*), std::size_t bytes) {
        assert(!data_ && "a clip is given its samples once");
        data_ = backendData;
        release_ = release;
        bytes_ = bytes;
    }
    /// The bytes the decoded samples take.
    std::size_t bytes() const { return bytes_; }

private:
    std::string path_;
    void* data_;
    void (*release_)(void*);
    float seconds_;
    std::size_t bytes_;
};

/// One sound played, as the dump reports it.
struct PlayedSound {
    long frame;
    std::string clip;
    float volume;
    Vec3 position;
};

/// Sound output: one-shot clips at a world position, and a master volume.
class Audio {
public:
    virtual ~Audio() = default;
    /// Decodes a sound file's bytes; none when they are not a sound.
    virtual std::shared_ptr<AudioClip> decode(const std::string& path,
                                              const std::vector<unsigned char>& bytes) = 0;
    /// Plays `clip` once at `position` (world units) at `volume` 0..1 times the master volume.
    /// The output holds the clip until its play has ended, whatever the caller does with it:
    /// a clip let go while it plays would be cut short.
    virtual void playOneShot(std::shared_ptr<AudioClip> clip, float volume, Vec3 position) = 0;
    /// 0..1; silences or restores every sound.
    virtual void setMasterVolume(float volume) = 0;
    virtual float masterVolume() const = 0;
    /// Every sound played so far, for the dump and tests.
    virtual const std::vector<PlayedSound>& played() const = 0;
    /// Called as each frame starts: `frame` is stamped on the sounds played from now on, and
    /// `time` (seconds of the scene's clock) lets go of the clips whose play has ended.
    virtual void startFrame(long frame, double time) = 0;
};

} // namespace pavo
