#include "platform/engine/log.h"

#include <unistd.h>

#include <cstdio>

namespace pavo {

namespace {
// The terminal as it was when the log was first used: a device probe elsewhere may send
// the process's stderr to /dev/null for a moment (see SdlAudio), and a line of ours
// written meanwhile, on any thread, must still reach the terminal.
std::FILE* terminal() {
    const int fd = ::dup(STDERR_FILENO);
    std::FILE* out = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
    if (!out) {
        if (fd >= 0) ::close(fd);
        return stderr;
    }
    std::setvbuf(out, nullptr, _IONBF, 0); // unbuffered, as stderr, so lines keep their order
    return out;
}

struct LogState {
    std::FILE* const terminal = pavo::terminal();
    std::FILE* out = terminal;
    std::vector<LogLine> lines;
    bool echo = true;
    bool echoInfo = true;
    long frame = -1;
    std::size_t keep = 0; // 0: all
};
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
    s.lines.push_back({level, std::string(text), s.frame});
    if (s.echo && (s.echoInfo || level != LogLevel::Info))
        std::fprintf(s.out, "[%s] %.*s\n", levelName(level), int(text.size()), text.data());
}

void Log::echo(std::string_view text) {
    // An info line like any other on the terminal: a family sees it only with --verbose.
    const LogState& s = state();
    if (s.echo && s.echoInfo) std::fprintf(s.out, "[info] %.*s\n", int(text.size()), text.data());
}

const std::vector<LogLine>& Log::lines() {
    return state().lines;
}
void Log::clear() {
    state().lines.clear();
}
void Log::keepLast(std::size_t lines) {
    state().keep = lines;
}
void Log::setEcho(bool echo) {
    state().echo = echo;
}
void Log::echoTo(std::FILE* out) {
    state().out = out ? out : state().terminal;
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
