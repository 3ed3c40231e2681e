#include "platform/program/window_placement.h"

#include <algorithm>
#include <cmath>

namespace pavo {

namespace {

constexpr const char* kWidth = "window_width";
constexpr const char* kHeight = "window_height";
constexpr const char* kFullscreen = "window_fullscreen";
// The share of the usable area a first window may take: its frame and title bar need the
// rest.
constexpr double kFirstShare = 0.9;

// `w × h` shrunk, its shape kept, to fit `areaW × areaH`; never grown.
void fit(int& w, int& h, double areaW, double areaH) {
    if (areaW <= 0 || areaH <= 0) return;
    const double scale = std::min({1.0, areaW / w, areaH / h});
    w = std::max(1, int(std::floor(w * scale)));
    h = std::max(1, int(std::floor(h * scale)));
}

} // namespace

WindowPlacement openingPlacement(const Options& options, const Prefs& prefs, int areaW, int areaH) {
    WindowPlacement p{options.width, options.height,
                      options.fullscreen.value_or(prefs.getInt(kFullscreen, 0) != 0)};
    if (options.sizeGiven) return p;
    const int savedW = prefs.getInt(kWidth, 0), savedH = prefs.getInt(kHeight, 0);
    if (savedW > 0 && savedH > 0) {
        p.width = savedW;
        p.height = savedH;
        fit(p.width, p.height, areaW, areaH);
    } else {
        fit(p.width, p.height, areaW * kFirstShare, areaH * kFirstShare);
    }
    return p;
}

void rememberPlacement(Prefs& prefs, const WindowPlacement& placement) {
    if (placement.width > 0 && placement.height > 0) {
        prefs.setInt(kWidth, placement.width);
        prefs.setInt(kHeight, placement.height);
    }
    prefs.setInt(kFullscreen, placement.fullscreen ? 1 : 0);
}

} // namespace pavo
