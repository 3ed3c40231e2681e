#include "platform/program/stop_signal.h"

#include <csignal>

namespace pavo {

namespace {

volatile std::sig_atomic_t received = 0;

void onStop(int signal) {
    received = signal;
}

} // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    // Calls under way go on (a database write is not cut in the middle); the handler is
    // put back to the default once it ran, so that a second Ctrl-C always ends the process.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int stopSignal() {
    return received;
}

const char* stopSignalName(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

} // namespace pavo
