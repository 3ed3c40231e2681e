#pragma once

#include <SDL.h>

namespace pavo {

class Scene;

/// Paces a window's frames on the scene's fixed step of 1/60 s: one step for each 1/60 s
/// of real time. While the scene has nothing due it sleeps until the next event or the
/// next delayed call, then moves the scene's clock on by the frames slept through, so
/// that every timing keeps to the clock as if each frame had run.
class FramePacing {
public:
    static constexpr double kStep = 1.0 / 60; ///< seconds of one scene frame

    explicit FramePacing(Scene& scene);
    /// Returns once a step of real time is owed, waiting for it when it is not yet.
    void waitForStep();
    /// After a frame: when nothing is due, sleeps until an event or the next due call
    /// (a playing video keeps it awake), then skips the frames slept through but the last;
    /// returns how many it skipped.
    long restWhileQuiet(bool videoPlaying);

private:
    /// Adds the real time passed since the last call to what the scene is owed.
    double elapsed();

    Scene& scene_;
    double frequency_;
    Uint64 last_;
    double due_ = kStep; ///< real time owed to the scene, seconds; one step at once
};

} // namespace pavo
