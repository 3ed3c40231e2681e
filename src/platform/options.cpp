/*
 * Turns the command line into an Options in one pass from left to right, or into one line naming
 * the first argument that fails. An option with a value takes the argument after it through a
 * small helper, then checks it. An option given twice keeps its last value.
 */
#include "platform/options.h"

#include <cstring>
#include <string_view>

#include "platform/parse.h"

namespace pavo {

bool readScreenSize(std::string_view s, int& w, int& h) {
    // The split is at the first 'x': "1280x720" gives 1280 and 720. The sides are written before
    // the range test, so a refused size may still change w and h.
    auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    return parseNumber(s.substr(0, x), w) && parseNumber(s.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= 16384 && h <= 16384;
}

const char* usage() {
    return "usage: pavo [--headless] [--size WxH] [--seed N] [--data-dir DIR] [--resources DIR]\n"
           "            [--lang FRENCH|ENGLISH] [--year YYYY] [--now YYYY-MM-DDTHH:MM:SS[.ff]]\n"
           "            [--skip-intro] [--android] [--script FILE] [--frames N] [--dump FILE]\n"
           "            [--screenshot FILE] [--record FILE]\n";
}

std::variant<Options, std::string> parseOptions(int argc, const char* const* argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Steps i past the value, so the loop does not read it as an option; false when nothing
        // follows.
        auto next = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        bool ok = true;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--skip-intro")
            o.skipIntro = true;
        else if (a == "--android")
            o.android = true;
        else if (a == "--size")
            ok = next(v) && readScreenSize(v, o.width, o.height);
        else if (a == "--seed")
            ok = o.seedGiven = next(v) && parseNumber(v, o.seed);
        else if (a == "--frames")
            ok = next(v) && parseNumber(v, o.frames) && o.frames >= 0 && o.frames <= kMaxFrames;
        else if (a == "--data-dir")
            ok = next(o.dataDir) && !o.dataDir.empty();
        else if (a == "--resources")
            ok = next(o.resourcesDir) && !o.resourcesDir.empty();
        else if (a == "--lang")
            ok = next(o.lang) && (o.lang == "FRENCH" || o.lang == "ENGLISH");
        else if (a == "--year")
            ok = next(v) && parseNumber(v, o.year) && o.year >= 1 && o.year <= 9999;
        else if (a == "--now") {
            LocalTime t;
            ok = next(v) && readLocalTime(v.c_str(), t);
            if (ok) o.now = t;
        } else if (a == "--script")
            ok = next(o.script) && !o.script.empty();
        else if (a == "--dump")
            ok = next(o.dump) && !o.dump.empty();
        else if (a == "--screenshot")
            ok = next(o.screenshot) && !o.screenshot.empty();
        else if (a == "--record")
            ok = next(o.record) && !o.record.empty();
        else
            return "unknown argument: " + std::string(a);
        // v stays empty for options read straight into their own field, such as --dump, so the
        // line then names the option alone; "--size 0x5" gives "bad value for --size: 0x5".
        if (!ok) return "bad value for " + std::string(a) + (v.empty() ? "" : ": " + v);
    }
    return o;
}

} // namespace pavo
