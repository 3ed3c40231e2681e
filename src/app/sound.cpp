#include "app/sound.h"

#include "platform/audio.h"

namespace pavo {

void Sound::bind(Audio* audio) {
    audio_ = audio;
}

void Sound::play(const std::shared_ptr<AudioClip>& son) {
    play(son, 1.f, Vec3{0, 0, 0});
}

void Sound::play(const std::shared_ptr<AudioClip>& son, float vol, Vec3 position) {
    // A missing clip is normal (an entry without a sound): no line, no fuss.
    if (!on || !son || !audio_) return;
    audio_->playOneShot(*son, vol, position);
}

} // namespace pavo
