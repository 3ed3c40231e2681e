#pragma once

namespace pavo {

/// Lets the desktop's screensaver run, as for any program left alone, except while a video
/// plays: a child watching the intro is not idle. Needs SDL's video started.
class ScreenSaver {
public:
    /// Allows the screensaver, which SDL forbids for every window by default.
    ScreenSaver();
    /// Called each frame: holds the screensaver off while `videoPlaying`.
    void follow(bool videoPlaying);

private:
    bool heldOff_ = false;
};

} // namespace pavo
