#include "platform/log.h"

#include <cstdio>

namespace pavo {

namespace {
struct LogState {
    std::vector<LogLine> lines;
    bool echo = true;
    bool echoInfo = true;
    long frame = -1;
};
LogState& state() {
    static LogState s;
    return s;
}
} // namespace

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    s.lines.push_back({level, std::string(text), s.frame});
    if (s.echo && (s.echoInfo || level != LogLevel::Info))
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
}

const std::vector<LogLine>& Log::lines() {
    return state().lines;
}
void Log::clear() {
    state().lines.clear();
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
