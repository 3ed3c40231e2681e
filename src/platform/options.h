#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/local_time.h"

namespace pavo {

/// The most frames one run, one `frames` or one `wait` asks for: some 46 hours at 60
/// frames a second, far beyond any test, and far below where a count overflows.
inline constexpr long kMaxFrames = 10'000'000;

/// The program's command line.
struct Options {
    bool headless = false;
    int width = 1280, height = 720;
    std::uint32_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;      ///< empty: the platform's data folder for the app
    std::string resourcesDir; ///< empty: the resources folder beside the program
    std::string lang;         ///< empty: the system's own language
    int year = 0;             ///< the current year the program is told; 0: the clock's
    /// The local date and time the program is told at its start, running on from there;
    /// none: the clock's.
    std::optional<LocalTime> now;
    bool skipIntro = false;
    bool android = false; ///< headless: the recording Android bridge reports a runtime
    std::string script, dump, screenshot;
    std::string record; ///< where the session is written as a script; empty: not recorded
    long frames = 0;
};

/// The options, or one line naming the argument that cannot be read.
std::variant<Options, std::string> parseOptions(int argc, const char* const* argv);

/// Reads a screen size "WxH" (each side 1..16384 pixels) as --size takes it.
bool readScreenSize(std::string_view s, int& w, int& h);

/// The usage text printed by --help.
const char* usage();

} // namespace pavo
