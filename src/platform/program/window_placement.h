#pragma once

#include "platform/files/prefs.h"
#include "platform/program/options.h"

namespace pavo {

/// How the window opens or was left: its size in screen units when not full screen, and
/// whether it is full screen.
struct WindowPlacement {
    int width = 0, height = 0;
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

/// How the window opens on a usable screen area of `areaW × areaH` (the screen less its
/// panels): at --size when given, as it is; else at the size left last time (kept in
/// `prefs`), else at the options' default, either shrunk to fit the area with its shape
/// kept, the default with room left for the window's frame. Full screen as --fullscreen or
/// --windowed say, else as it was left. An area of 0 fits anything.
WindowPlacement openingPlacement(const Options& options, const Prefs& prefs, int areaW, int areaH);

/// Keeps `placement` in `prefs` for the next start; a size of 0 is not kept.
void rememberPlacement(Prefs& prefs, const WindowPlacement& placement);

} // namespace pavo
