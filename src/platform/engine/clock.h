#pragma once

namespace pavo {

/// The scene clock. The window backend feeds it real time; headless runs feed fixed
/// 1/60 s steps so that every run is deterministic. The system reads time only here.
struct Clock {
    float deltaTime = 0; ///< seconds since the previous frame
    double time = 0;     ///< seconds since the scene started
    long frameCount = 0; ///< frames run so far

    /// Seconds below which two instants are the same one. Frame times summed in floating
    /// point drift from the exact sum by far less (1/60 s as a float is a little long, so
    /// 24 frames come out a hair over 0.4 s), and any real frame lasts far longer.
    static constexpr double kResolution = 1e-6;

    /// Whether more than `seconds` have passed since the clock time `since`: a wait of
    /// 0.4 s ends on the first frame after 0.4 s, never on the frame that lands on it.
    bool elapsedMoreThan(double since, double seconds) const {
        return time - since > seconds + kResolution;
    }
    /// Whether less than `seconds` have passed since the clock time `since`.
    bool elapsedLessThan(double since, double seconds) const {
        return time - since < seconds - kResolution;
    }
};

} // namespace pavo
