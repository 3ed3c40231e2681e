/*
 * Reads the command line with getopt_long into an Options, or into one printable line saying what
 * is wrong. The option table maps each long name to a code, apply() turns a code and its value
 * into fields, and the same table gives the names back for messages. Reading stops at the first
 * fault, and the Options filled so far is dropped. getopt_long keeps its position in process-wide
 * variables, so two threads must not parse at once.
 */
#include "platform/program/options.h"

#include <getopt.h>

#include <cctype>
#include <string_view>
#include <vector>

#include "platform/desktop/desktop_services.h"
#include "platform/engine/parse.h"

#ifndef PAVO_VERSION
#error "the build gives PAVO_VERSION"
#endif

namespace pavo {

namespace {

// Values above any character, so that getopt_long hands long-only options back by these.
enum LongOnly {
    kVersion = 256,
    kHeadless,
    kSize,
    kSeed,
    kDataDir,
    kResources,
    kLang,
    kYear,
    kNow,
    kFullscreen,
    kWindowed,
    kMute,
    kVerbose,
    kSkipIntro,
    kNoQuit,
    kDeveloper,
    kAndroid,
    kScript,
    kFrames,
    kDump,
    kScreenshot,
    kRecord,
};

// The null third field makes getopt_long return the code in the fourth instead of storing it. The
// row of zeros ends the table. An option added here also needs a case in apply(), or it is
// reported as a bad value.
const option kLongOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersion},
    {"headless", no_argument, nullptr, kHeadless},
    {"size", required_argument, nullptr, kSize},
    {"seed", required_argument, nullptr, kSeed},
    {"data-dir", required_argument, nullptr, kDataDir},
    {"resources", required_argument, nullptr, kResources},
    {"lang", required_argument, nullptr, kLang},
    {"year", required_argument, nullptr, kYear},
    {"now", required_argument, nullptr, kNow},
    {"fullscreen", no_argument, nullptr, kFullscreen},
    {"windowed", no_argument, nullptr, kWindowed},
    {"mute", no_argument, nullptr, kMute},
    {"verbose", no_argument, nullptr, kVerbose},
    {"skip-intro", no_argument, nullptr, kSkipIntro},
    {"noquit", no_argument, nullptr, kNoQuit},
    {"developer", no_argument, nullptr, kDeveloper},
    {"android", no_argument, nullptr, kAndroid},
    {"script", required_argument, nullptr, kScript},
    {"frames", required_argument, nullptr, kFrames},
    {"dump", required_argument, nullptr, kDump},
    {"screenshot", required_argument, nullptr, kScreenshot},
    {"record", required_argument, nullptr, kRecord},
    {nullptr, 0, nullptr, 0},
};

// The terminating row has no name, hence the test of o.name. getopt_long accepts unique beginnings
// of names, so "--siz=abc" is reported as "--size"; 'h' comes back as "--help".
std::string nameOf(int code) {
    for (const option& o : kLongOptions)
        if (o.name && o.val == code) return std::string("--") + o.name;
    return "-" + std::string(1, char(code));
}

// The value must not be null, which holds for options marked required_argument. "--dump=" passes
// an empty string and is refused.
bool nonEmpty(const char* value, std::string& out) {
    out = value;
    return !out.empty();
}

// Applies one option with its value (null for those that take none); false when the
// value cannot be read.
bool apply(Options& o, int code, const char* value) {
    std::string v = value ? value : "";
    switch (code) {
    case 'h':
        // Reading goes on after this, so a later bad argument still turns the result into an error
        // line.
        o.help = true;
        return true;
    case kVersion:
        o.version = true;
        return true;
    case kHeadless:
        o.headless = true;
        return true;
    case kFullscreen:
        o.fullscreen = true;
        return true;
    case kWindowed:
        // Written out as false, so the later of --windowed and --fullscreen wins.
        o.fullscreen = false;
        return true;
    case kMute:
        o.mute = true;
        return true;
    case kVerbose:
        o.verbose = true;
        return true;
    case kSkipIntro:
        o.skipIntro = true;
        return true;
    case kNoQuit:
        o.noQuit = true;
        return true;
    case kDeveloper:
        o.developer = true;
        return true;
    case kAndroid:
        o.android = true;
        return true;
    case kSize:
        // The assignment is also the result: the flag is true exactly when the size was read.
        return o.sizeGiven = readScreenSize(v, o.width, o.height);
    case kSeed:
        return o.seedGiven = parseNumber(v, o.seed);
    case kFrames:
        // 0 and kMaxFrames are both accepted; parseNumber runs first, so the range is tested on a
        // number that was read.
        return parseNumber(v, o.frames) && o.frames >= 0 && o.frames <= kMaxFrames;
    case kYear:
        return parseNumber(v, o.year) && o.year >= 1 && o.year <= 9999;
    case kDataDir:
        return nonEmpty(value, o.dataDir);
    case kResources:
        return nonEmpty(value, o.resourcesDir);
    case kScript:
        return nonEmpty(value, o.script);
    case kDump:
        return nonEmpty(value, o.dump);
    case kScreenshot:
        return nonEmpty(value, o.screenshot);
    case kRecord:
        return nonEmpty(value, o.record);
    case kLang: {
        std::optional<std::string> language = languageOption(v);
        // What is stored is the name languageOption() returns, not the text typed, so "french"
        // becomes "FRENCH".
        if (language) o.lang = *language;
        return language.has_value();
    }
    case kNow: {
        // Read into a local first, so o.now is set only after the whole reading succeeds.
        LocalTime t;
        if (!readLocalTime(v.c_str(), t)) return false;
        o.now = t;
        return true;
    }
    }
    return false;
}

// Why getopt_long refused `arg`, the argument it stopped at: a known long option given a
// value it does not take comes back with its code in optopt, an unknown one with none.
std::string refused(const std::string& arg) {
    // For a short option optopt holds the letter. For long ones, "--mute=1" leaves kMute there and
    // gives "--mute takes no value", while "--foo" leaves 0.
    if (arg.rfind("--", 0) != 0) return "unknown option -" + std::string(1, char(optopt));
    if (optopt != 0) return nameOf(optopt) + " takes no value";
    return "unknown option " + arg;
}

} // namespace

bool readScreenSize(std::string_view s, int& w, int& h) {
    // With more than one 'x' the rest goes to the height: "800x600x2" hands "600x2" to
    // parseNumber, which is not a whole number. A side left blank fails the same way.
    auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    return parseNumber(s.substr(0, x), w) && parseNumber(s.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= 16384 && h <= 16384;
}

std::optional<std::string> languageOption(const std::string& value) {
    std::string upper;
    // toupper is undefined for negative values other than EOF, and bytes of UTF-8 text may be
    // negative as char, hence the cast.
    for (char c : value)
        upper += char(std::toupper(static_cast<unsigned char>(c)));
    if (isProgramLanguage(upper)) return upper;
    // "C" and "POSIX" name no language of their own, though they read as English elsewhere.
    if (upper.empty() || upper[0] == 'C' || upper.rfind("POSIX", 0) == 0) return std::nullopt;
    // The value goes in as typed, not in capitals, and its language counts only if the program
    // speaks it.
    std::string language = languageOfLocale(value);
    if (isProgramLanguage(language)) return language;
    return std::nullopt;
}

const char* usage() {
    // Adjacent literals join into one string with static storage, so the caller must not free it.
    return "usage: pavo [OPTION]...\n"
           "A picture-making toy: drag shapes onto the sheet and they become drawings.\n"
           "\n"
           "  -h, --help            print this help and exit\n"
           "      --version         print the version and exit\n"
           "      --fullscreen      start in full screen\n"
           "      --windowed        start in a window\n"
           "                        (without either, as the window was left last time)\n"
           "      --mute            play without sound\n"
           "      --lang LANG       speak FRENCH or ENGLISH, or the language of a locale\n"
           "                        (fr, fr_FR.UTF-8, en_GB); by default the desktop's\n"
           "      --data-dir DIR    keep the preferences and every file written in DIR\n"
           "                        (by default $XDG_DATA_HOME/pavo)\n"
           "      --resources DIR   read the scene, pictures and sounds from DIR\n"
           "      --size WxH        the window's size (or the headless screen) in pixels\n"
           "      --year YYYY       the current year the program is told\n"
           "      --now YYYY-MM-DDTHH:MM:SS[.ff]\n"
           "                        the local date and time the program is told at its start\n"
           "      --skip-intro      start without the intro video\n"
           "      --noquit          Escape does not quit, whatever the parents' page says\n"
           "                        (closing the window still does)\n"
           "      --developer       Space saves a capture of the middle of the view\n"
           "      --verbose         also print the log's info lines on stderr\n"
           "      --record FILE     write the session as a script that replays it headless\n"
           "\n"
           "Headless runs, for tests and reviews:\n"
           "      --headless        run without a window, on a fixed clock\n"
           "      --seed N          fix every random draw\n"
           "      --script FILE     play the script FILE (see the README)\n"
           "      --frames N        run N frames after the script\n"
           "      --dump FILE       write the scene dump (JSON) to FILE at the end\n"
           "      --screenshot FILE write a PNG of the last frame to FILE at the end\n"
           "      --android         tell the program it runs on an Android device\n"
           "\n"
           "Keys in the window:\n"
           "  F11                   full screen on and off\n"
           "  F1, Menu              the main button (the hat)\n"
           "  Escape                say goodbye and quit (unless --noquit, or the parents'\n"
           "                        page of the about window turned it off)\n"
           "  Space                 with --developer, save a capture of the middle of the\n"
           "                        view; in a text field it types a space\n"
           "  Ctrl+Up/Right/Down/Left\n"
           "                        turn the device: the arrow points where up now is\n"
           "  mouse wheel, two-finger swipe\n"
           "                        scroll the palette of shapes\n"
           "Three clicks on the intro video skip it.\n";
}

const char* versionText() {
    // PAVO_VERSION must be a quoted literal, since it is joined with its neighbours when compiled.
    return "pavo " PAVO_VERSION "\n";
}

namespace {

// The options, or the line naming what cannot be read, which may quote the argument as
// it was given.
std::variant<Options, std::string> readOptions(int argc, const char* const* argv) {
    // getopt_long moves the arguments it has read to the front, so it works on a copy of
    // the list; the strings themselves are left alone.
    std::vector<char*> args;
    // getopt_long's parameter type asks for char* without const, which is the reason for the cast.
    for (int i = 0; i < argc; ++i)
        args.push_back(const_cast<char*>(argv[i]));
    // Keeps the rule of argv that the entry at argc is null.
    args.push_back(nullptr);
    optind = 0; // starts getopt_long afresh, as each call reads a new command line
    opterr = 0; // the caller prints the one line this returns
    Options o;
    for (;;) {
        // The leading ':' makes a missing value come back as ':' instead of '?', so the two get
        // different messages. 'h' is the only short option.
        int code = getopt_long(argc, args.data(), ":h", kLongOptions, nullptr);
        if (code == -1) break;
        if (code == '?') return refused(args[optind - 1]);
        if (code == ':') return "missing value for " + nameOf(optopt);
        if (!apply(o, code, optarg))
            return "bad value for " + nameOf(code) + (optarg ? std::string(": ") + optarg : "");
    }
    // Arguments that are not options end up behind those already read: in "pavo foo --mute",
    // --mute is normally applied first and then foo is refused.
    if (optind < argc) return "unexpected argument " + std::string(args[optind]);
    return o;
}

} // namespace

std::variant<Options, std::string> parseOptions(int argc, const char* const* argv) {
    // In the clean-up below, bytes from 0x80 up pass, thanks to the unsigned cast, so accented
    // letters in UTF-8 survive; a tab in a quoted argument becomes '?'.
    auto read = readOptions(argc, argv);
    // An argument quoted in the line may hold a line break or a control character: the
    // message stays one plain line on the terminal.
    if (auto* why = std::get_if<std::string>(&read))
        for (char& c : *why)
            if ((unsigned char)c < 0x20 || c == 0x7f) c = '?';
    return read;
}

} // namespace pavo
