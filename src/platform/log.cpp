#include "platform/log.h"

#include <cstdio>

namespace pavo {

namespace {
struct LogState {
    std::vector<LogLine> lines;
    bool echo = true;
    bool echoInfo = true;
    long frame = -1;
    std::size_t keep = 0; // 0: all
};
// Built on first use, so logging works even from another file's static initialiser.
LogState& state() {
    static LogState s;
    return s;
}
} // namespace

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    // The oldest half goes at once when the tail is full, so that each line costs the same
    // however long the run.
    if (s.keep > 0 && s.lines.size() >= 2 * s.keep)
        s.lines.erase(s.lines.begin(), s.lines.end() - long(s.keep - 1));
    // With keep at 100 and 200 lines stored, the erase leaves 99 and this makes 100.
    s.lines.push_back({level, std::string(text), s.frame});
    if (s.echo && (s.echoInfo || level != LogLevel::Info))
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
}

void Log::echo(std::string_view text) {
    // An info line like any other on the terminal: a family sees it only with --verbose.
    const LogState& s = state();
    if (s.echo && s.echoInfo) std::fprintf(stderr, "[info] %.*s\n", int(text.size()), text.data());
}

// This is the live list: a later write or clear can invalidate references to its lines.
const std::vector<LogLine>& Log::lines() {
    return state().lines;
}
void Log::clear() {
    state().lines.clear();
}
void Log::keepLast(std::size_t lines) {
    // Nothing is trimmed here; the next write applies the limit.
    state().keep = lines;
}
void Log::setEcho(bool echo) {
    state().echo = echo;
}
void Log::setEchoInfo(bool echo) {
    state().echoInfo = echo;
}
void Log::setFrame(long frame) {
    state().frame = frame;
}

const char* Log::levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

} // namespace pavo
