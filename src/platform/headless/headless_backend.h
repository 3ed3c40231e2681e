#pragma once

#include "platform/program/options.h"
#include "platform/program/program.h"

namespace pavo {

/// Runs the program without a window: software rendering, dummy audio, recording device
/// services, a fixed 1/60 s clock; plays the script, runs the extra frames, writes the
/// dump and the screenshot. Returns 0 when the run completes, else non-zero with one line
/// on stderr naming the argument or script line at fault.
int runHeadless(const Options& options, const SystemSetup& setup);

} // namespace pavo
