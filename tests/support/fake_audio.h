#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio.h"

namespace pavo::test {

/// Audio for unit tests: takes any bytes that begin like a WAV file ("RIFF") for a sound,
/// remembers every path it was asked to decode and every sound played, and plays nothing.
class FakeAudio : public Audio {
public:
    std::vector<std::string> decoded; ///< paths handed to `decode`, in order

    std::shared_ptr<AudioClip> decode(const std::string& path,
                                      const std::vector<unsigned char>& bytes) override {
        decoded.push_back(path);
        if (bytes.size() < 4 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return nullptr;
        return std::make_shared<AudioClip>(path, nullptr, nullptr, 0.1f);
    }
    void playOneShot(std::shared_ptr<AudioClip> clip, float volume, Vec3 position) override {
        if (clip) played_.push_back({frame_, clip->path(), volume, position});
    }
    void setMasterVolume(float v) override { master_ = v; }
    float masterVolume() const override { return master_; }
    const std::vector<PlayedSound>& played() const override { return played_; }
    void startFrame(long frame, double) override { frame_ = frame; }
    void clear() { played_.clear(); }

private:
    std::vector<PlayedSound> played_;
    float master_ = 1;
    long frame_ = -1;
};

} // namespace pavo::test
