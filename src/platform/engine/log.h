#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pavo {

enum class LogLevel { Info, Warning, Error };

/// One line of the platform log.
struct LogLine {
    LogLevel level;
    std::string text;
    long frame; ///< the frame in which it was written, -1 before the first
};

/// The platform log: one process-wide list of lines, echoed to stderr unless quiet.
/// Tests and the scene dump read `lines()`; `clear()` starts a new record. By default every
/// line of the run is kept; a window, which may run for days, keeps only a recent tail.
class Log {
public:
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);
    /// An info line for stderr only, echoed as info lines are: a backend's note on its own
    /// devices, kept out of `lines()`, which the scene dump lists and a replay must write again.
    static void echo(std::string_view text);

    static const std::vector<LogLine>& lines();
    static void clear();
    /// Keeps at least the last `lines` lines and never more than twice as many, the oldest
    /// going first; 0 keeps every line.
    static void keepLast(std::size_t lines);
    /// Whether lines are echoed to stderr (on by default; tests turn it off).
    static void setEcho(bool echo);
    /// Where echoed lines go: `out`, or with none the terminal, as stderr was when the log
    /// was first used (a device probe that hides stderr for a moment hides none of ours).
    static void echoTo(std::FILE* out);
    /// Whether info lines are echoed too, when lines are (on by default; the program turns
    /// it off unless --verbose). Every line is kept in `lines()` either way.
    static void setEchoInfo(bool echo);
    /// The frame number stamped on the lines written from now on.
    static void setFrame(long frame);
    static const char* levelName(LogLevel level);
};

} // namespace pavo
