#pragma once

namespace pavo {

/// From now on SIGINT (Ctrl-C) and SIGTERM (`kill`, `timeout`) ask the run to stop: the
/// loops read `stopSignal` each frame and end the run there. A second one of the same
/// ends the process at once, as if nothing had caught it.
void catchStopSignals();

/// The signal that asked the run to stop, or 0 while none has.
int stopSignal();

/// The signal's name for the log ("SIGINT", "SIGTERM").
const char* stopSignalName(int signal);

} // namespace pavo
