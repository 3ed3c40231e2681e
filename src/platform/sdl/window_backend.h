#pragma once

#include "platform/program/options.h"
#include "platform/program/program.h"

namespace pavo {

/// Runs the program in a resizable SDL window with real time, sound and input until it
/// quits; returns the exit status.
int runWindow(const Options& options, const SystemSetup& setup);

} // namespace pavo
