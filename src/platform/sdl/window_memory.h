#pragma once

#include <SDL.h>

#include "platform/files/prefs.h"
#include "platform/program/options.h"
#include "platform/program/window_placement.h"

namespace pavo {

/// The window's size and full screen, as the last run left them and as this one leaves
/// them: it opens the window that way and keeps what it saw when the program ends.
class WindowMemory {
public:
    /// Sizes a hidden window as `openingPlacement` says for the usable area of its
    /// display, centres it, goes full screen if so, then shows it.
    void open(SDL_Window* window, const Options& options, const Prefs& prefs);
    /// Called each frame: notes the window's size while it is not full screen, the size a
    /// full screen goes back to.
    void watch(SDL_Window* window);
    /// Keeps the size last noted and whether the window is full screen now.
    void keep(SDL_Window* window, Prefs& prefs) const;

private:
    WindowPlacement windowed_;
};

} // namespace pavo
