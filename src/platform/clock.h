#pragma once

namespace pavo {

/// The scene clock. The window backend feeds it real time; headless runs feed fixed
/// 1/60 s steps so that every run is deterministic. The system reads time only here.
struct Clock {
    float deltaTime = 0; ///< seconds since the previous frame
    double time = 0;     ///< seconds since the scene started
    long frameCount = 0; ///< frames run so far
};

} // namespace pavo
