/*
 * Calls SDL only when the video state flips; heldOff_ starts false to match the constructor
 * enabling the screensaver.
 */
#include "platform/sdl/screen_saver.h"

#include <SDL.h>

namespace pavo {

ScreenSaver::ScreenSaver() {
    SDL_EnableScreenSaver();
}

void ScreenSaver::follow(bool videoPlaying) {
    if (videoPlaying == heldOff_) return;
    heldOff_ = videoPlaying;
    if (heldOff_)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace pavo
