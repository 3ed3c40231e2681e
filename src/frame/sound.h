#pragma once

#include <memory>

#include "platform/engine/math.h"

namespace pavo {

class AudioClip;
class Scene;

/// The sound player: one-shot clips at a world position, through the audio the scene's
/// platform holds; a scene without audio stays quiet.
class Sound {
public:
    /// Whether sounds play at all; on from the first use. Silencing for the child goes
    /// through the platform's master volume instead.
    static inline bool on = true;

    /// Plays `son` once in `scene` at full volume at the world origin.
    static void play(Scene& scene, const std::shared_ptr<AudioClip>& son);
    /// Plays `son` once in `scene` at `position` (world units) at `vol` 0..1; a missing
    /// clip, a platform without audio or `on` unset does nothing, and the caller is not told.
    static void play(Scene& scene, const std::shared_ptr<AudioClip>& son, float vol, Vec3 position);
};

} // namespace pavo
