#include "platform/sdl/window_memory.h"

#include <algorithm>

namespace pavo {

namespace {

bool isFullscreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

} // namespace

void WindowMemory::open(SDL_Window* window, const Options& options, const Prefs& prefs) {
    SDL_Rect area{0, 0, 0, 0};
    const int display = SDL_GetWindowDisplayIndex(window);
    // Without an answer the size is taken as it is.
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) area = {0, 0, 0, 0};
    const WindowPlacement p = openingPlacement(options, prefs, area.w, area.h);
    SDL_SetWindowSize(window, p.width, p.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(display, 0)),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(std::max(display, 0)));
    windowed_ = {p.width, p.height, false};
    SDL_ShowWindow(window);
    // After showing: a desktop takes the full-screen request for a window it maps.
    if (p.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowMemory::watch(SDL_Window* window) {
    if (isFullscreen(window)) return;
    SDL_GetWindowSize(window, &windowed_.width, &windowed_.height);
}

void WindowMemory::keep(SDL_Window* window, Prefs& prefs) const {
    rememberPlacement(prefs, {windowed_.width, windowed_.height, isFullscreen(window)});
}

} // namespace pavo
