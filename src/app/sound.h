#pragma once

#include <memory>

#include "platform/math.h"

namespace pavo {

class Audio;
class AudioClip;

/// The process-wide sound player: one-shot clips at a world position. It plays through
/// the audio bound by the program when it makes the scene; with none bound it stays quiet.
class Sound {
public:
    /// Whether sounds play at all; on from the first use. Silencing for the child goes
    /// through the platform's master volume instead.
    static inline bool on = true;

    /// Plays through `audio` from now on; null unbinds. The audio must outlive the binding.
    static void bind(Audio* audio);
    /// The audio sounds play through, or null.
    static Audio* bound() { return audio_; }

    /// Plays `son` once at full volume at the world origin.
    static void play(const std::shared_ptr<AudioClip>& son);
    /// Plays `son` once at `position` (world units) at `vol` 0..1; a missing clip, no bound
    /// audio or `on` unset does nothing, and the caller is not told.
    static void play(const std::shared_ptr<AudioClip>& son, float vol, Vec3 position);

private:
    static inline Audio* audio_ = nullptr;
};

} // namespace pavo
