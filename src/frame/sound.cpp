#include "frame/sound.h"

#include "platform/engine/audio.h"
#include "platform/engine/scene.h"

namespace pavo {

void Sound::play(Scene& scene, const std::shared_ptr<AudioClip>& son) {
    play(scene, son, 1.f, Vec3{0, 0, 0});
}

void Sound::play(Scene& scene, const std::shared_ptr<AudioClip>& son, float vol, Vec3 position) {
    // A missing clip is normal (an entry without a sound): no line, no fuss.
    Audio* audio = scene.platform().audio;
    if (!on || !son || !audio) return;
    audio->playOneShot(son, vol, position);
}

} // namespace pavo
