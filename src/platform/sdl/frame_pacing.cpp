#include "platform/sdl/frame_pacing.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene.h"

namespace pavo {

namespace {

// The most real time caught up after a stall (a dragged window), in steps run one after
// the other. Sleeping is no stall: the frames slept through are skipped, not run.
constexpr double kMaxDue = 6 * FramePacing::kStep;
// The longest sleep in one go, milliseconds: nothing is lost by waking now and then.
constexpr double kMaxSleepMs = 60'000;

} // namespace

FramePacing::FramePacing(Scene& scene)
    : scene_(scene), frequency_(double(SDL_GetPerformanceFrequency())),
      last_(SDL_GetPerformanceCounter()) {}

double FramePacing::elapsed() {
    Uint64 now = SDL_GetPerformanceCounter();
    double seconds = double(now - last_) / frequency_;
    last_ = now;
    return seconds;
}

void FramePacing::waitForStep() {
    while (true) {
        due_ = std::min(kMaxDue, due_ + elapsed());
        if (due_ >= kStep) break;
        // Whatever the screen's refresh rate, the scene only steps when a whole step of
        // real time has passed; a 144 Hz vsync would otherwise run it faster.
        SDL_Delay(Uint32((kStep - due_) * 1000));
    }
    due_ -= kStep;
}

long FramePacing::restWhileQuiet(bool videoPlaying) {
    const double until = scene_.secondsUntilDue();
    if (videoPlaying || until <= 0) return 0;
    const double ms = std::min(kMaxSleepMs, std::ceil(until * 1000));
    // A null event leaves whatever woke us in the queue for the input to read.
    SDL_WaitEventTimeout(nullptr, int(ms));
    double owed = due_ + elapsed();
    // The frame that wakes us runs; those before it had nothing to do.
    long frames = long(std::floor(owed / kStep));
    long skipped = scene_.skipQuietFrames(frames - 1, float(kStep));
    due_ = std::min(kMaxDue, owed - double(skipped) * kStep);
    return skipped;
}

} // namespace pavo
