#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/local_time.h"

namespace pavo {

/// The most frames one run, one `frames` or one `wait` asks for: some 46 hours at 60
/// frames a second, far beyond any test, and far below where a count overflows.
inline constexpr long kMaxFrames = 10'000'000;

/// The program's command line.
struct Options {
    bool help = false;    ///< --help or -h: print the usage and stop
    bool version = false; ///< --version: print the version and stop
    bool headless = false;
    int width = 1280, height = 720;
    bool sizeGiven = false; ///< whether --size was given (a window then opens at it)
    std::uint32_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;      ///< empty: the platform's data folder for the app
    std::string resourcesDir; ///< empty: the resources folder beside the program
    /// "FRENCH" or "ENGLISH" (--lang takes these or a locale such as "fr_FR.UTF-8");
    /// empty: the system's own language.
    std::string lang;
    int year = 0; ///< the current year the program is told; 0: the clock's
    /// The local date and time the program is told at its start, running on from there;
    /// none: the clock's.
    std::optional<LocalTime> now;
    /// --fullscreen (true) or --windowed (false); none: as the window was left last time.
    std::optional<bool> fullscreen;
    bool mute = false;    ///< no sound is heard (sounds are still recorded)
    bool verbose = false; ///< info lines of the log are echoed to stderr too
    bool skipIntro = false;
    /// --noquit: neither the back key nor the program's own quit ends it; closing the
    /// window from the desktop still does.
    bool noQuit = false;
    /// --developer: the Space key takes the developer's capture.
    bool developer = false;
    bool android = false; ///< headless: the recording Android bridge reports a runtime
    std::string script, dump, screenshot;
    std::string record; ///< where the session is written as a script; empty: not recorded
    long frames = 0;
};

/// The options, or one line naming the argument that cannot be read. Takes long options
/// as `--opt value` or `--opt=value`, `-h`, and `--` to end the options.
std::variant<Options, std::string> parseOptions(int argc, const char* const* argv);

/// Reads a screen size "WxH" (each side 1..16384 pixels) as --size takes it.
bool readScreenSize(std::string_view s, int& w, int& h);

/// "FRENCH" or "ENGLISH" for what --lang takes: either name in any case, or a locale of
/// either language ("fr", "fr_FR.UTF-8", "en-GB"); none for anything else.
std::optional<std::string> languageOption(const std::string& value);

/// The usage text printed by --help: every option and the keys of the window.
const char* usage();

/// The program's name and version, as --version prints them.
const char* versionText();

} // namespace pavo
