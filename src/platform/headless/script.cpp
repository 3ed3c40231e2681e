/*
 * Turns the text of a headless script into a list of commands, or into one message about the first
 * line that is refused. The text is narrowed in steps: a line, the line without its comment, its
 * parts between semicolons, the words of a part, and last one command matched by keyword, word
 * count and argument form. Each step reports failure by its result, and the outermost loop adds
 * the line number. That loop also checks the order of start settings, since it alone sees what
 * earlier lines did. No state outlives a call.
 */
#include "platform/headless/script.h"

#include <cmath>

#include "platform/engine/parse.h"
#include "platform/program/options.h"

namespace pavo {

namespace {

// Splits a line into words; a word in double quotes keeps its spaces (\" and \\ escape).
std::optional<std::vector<std::string>> words(std::string_view s, std::vector<bool>& quoted) {
    // `quoted` must arrive empty: it gains one entry per word, so that quoted[i] tells about word
    // i.
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        // Counting '\r' as a blank lets lines that end in "\r\n" read the same as others.
        if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r') {
            ++i;
            continue;
        }
        std::string w;
        // A quote is special only where a word begins, and its closing quote ends the word: "a"b
        // gives the two words a and b, while a"b stays one word. An empty pair of quotes still
        // counts as a word.
        if (s[i] == '"') {
            ++i;
            bool closed = false;
            while (i < s.size()) {
                char c = s[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < s.size()) c = s[i++];
                w += c;
            }
            if (!closed) return std::nullopt;
            quoted.push_back(true);
        } else {
            while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r')
                w += s[i++];
            quoted.push_back(false);
        }
        out.push_back(w);
    }
    return out;
}

bool number(const std::string& s, double& out) {
    return parseNumber(std::string_view(s), out);
}

// A count of frames within what a run may ask for; `why` says what is wrong with it.
bool frameCount(double frames, long& out, std::string& why) {
    // Compared while still a double, because converting one too large for a long is undefined.
    // Callers have already ruled out negative counts.
    if (frames > double(kMaxFrames)) {
        why = "more than " + std::to_string(kMaxFrames) + " frames";
        return false;
    }
    out = long(frames);
    return true;
}

bool deviceCommand(const std::vector<std::string>& w, ScriptCommand& c);
bool startSetting(const std::vector<std::string>& w, ScriptCommand& c);

// Needs at least one word. A result of none with `why` still empty means that no form matched;
// only a frame count over the limit fills `why`.
std::optional<ScriptCommand> command(const std::vector<std::string>& w,
                                     const std::vector<bool>& quoted, std::string& why) {
    ScriptCommand c{};
    const std::string& k = w[0];
    std::size_t n = w.size();
    double a = 0, b = 0;
    // Each condition tests the word count before it reads an argument, so a short command never
    // indexes past the end. A keyword with bad arguments falls through the whole chain and is
    // refused at its end.
    if ((k == "press" || k == "move") && (n == 3 || (n == 4 && w[3] == "px")) && number(w[1], a) &&
        number(w[2], b)) {
        c.kind = k == "press" ? ScriptCommand::Press : ScriptCommand::Move;
        c.x = float(a);
        c.y = float(b);
        c.pixels = n == 4;
    } else if (k == "release" && n == 1) {
        c.kind = ScriptCommand::Release;
    } else if (k == "key" && n == 2 && (w[1] == "Menu" || w[1] == "Back" || w[1] == "Space")) {
        c.kind = ScriptCommand::Key;
        c.text = w[1];
    } else if (k == "wheel" && n == 2 && number(w[1], a)) {
        c.kind = ScriptCommand::Wheel;
        c.y = float(a);
    } else if (k == "orient" && n == 2 &&
               (w[1] == "flat" || (w[1].size() == 1 && w[1][0] >= '0' && w[1][0] <= '3'))) {
        c.kind = ScriptCommand::Orient;
        // For "flat" the orientation stays empty, which differs from index 0.
        if (w[1] != "flat") c.orientation = w[1][0] - '0';
    } else if (k == "size" && n == 2 && readScreenSize(w[1], c.width, c.height)) {
        c.kind = ScriptCommand::Size;
    } else if (k == "call" && (n == 3 || n == 4)) {
        c.kind = ScriptCommand::Call;
        c.text = w[1];
        c.op = w[2];
        if (n == 4) {
            // Quotes choose the argument's type: "5" in quotes is passed as text, a bare 5 as a
            // number, and a bare word that is no number is refused.
            if (quoted[3])
                c.arg = w[3];
            else if (number(w[3], a))
                c.arg = a;
            else
                return std::nullopt;
        }
    } else if (k == "activate" && n == 2) {
        c.kind = ScriptCommand::Activate;
        c.text = w[1];
    } else if (k == "type" && n == 2 && quoted[1]) {
        c.kind = ScriptCommand::Type;
        c.text = w[1];
    } else if (k == "frames" && n == 2 && number(w[1], a) && a >= 0 && a == std::floor(a)) {
        // Zero is accepted, 2.5 is not.
        c.kind = ScriptCommand::Frames;
        if (!frameCount(a, c.count, why)) return std::nullopt;
    } else if (k == "wait" && n == 2 && number(w[1], a) && a >= 0) {
        // Part of a frame counts as a whole one: 0.02 seconds is 1.2 frames, so 2. For 0 the
        // tolerance gives ceil(-1e-9), which is still 0.
        c.kind = ScriptCommand::Wait;
        // A small tolerance keeps 0.1 × 60 at 6 frames despite binary fractions.
        if (!frameCount(std::ceil(a * 60.0 - 1e-9), c.count, why)) return std::nullopt;
    } else if ((k == "dump" || k == "shot") && n == 2) {
        c.kind = k == "dump" ? ScriptCommand::Dump : ScriptCommand::Shot;
        c.text = w[1];
    } else if (!deviceCommand(w, c) && !startSetting(w, c)) {
        return std::nullopt;
    }
    return c;
}

// Checks only the form: letters A to Z and underscores, at least one character. Whether such a
// language exists is not asked here.
bool upperCaseWord(const std::string& s) {
    if (s.empty()) return false;
    for (char ch : s)
        if ((ch < 'A' || ch > 'Z') && ch != '_') return false; // SERBO_CROATIAN
    return true;
}

// What a recorded session adds: the device's side of each frame and the step of its clock.
bool deviceCommand(const std::vector<std::string>& w, ScriptCommand& c) {
    const std::string& k = w[0];
    std::size_t n = w.size();
    double a = 0;
    if (k == "erase" && n == 1)
        c.kind = ScriptCommand::Erase;
    else if (k == "clock" && n == 2 && readLocalTime(w[1].c_str(), c.time))
        c.kind = ScriptCommand::Clock;
    else if (k == "video" && n == 2 && w[1] == "end")
        c.kind = ScriptCommand::VideoEnd;
    else if (k == "video" && n == 2 && w[1] == "refuse")
        c.kind = ScriptCommand::VideoRefuse;
    else if (k == "store" && n == 2 && (w[1] == "full" || w[1] == "free")) {
        c.kind = ScriptCommand::Store;
        c.text = w[1];
    } else if (k == "step" && n == 2 && number(w[1], a) && a > 0 && a <= 1) {
        c.kind = ScriptCommand::Step;
        c.seconds = a;
    } else
        return false;
    return true;
}

// The settings a record starts with, as the command line would give them.
bool startSetting(const std::vector<std::string>& w, ScriptCommand& c) {
    const std::string& k = w[0];
    std::size_t n = w.size();
    double a = 0;
    // The range is tested on the double, before the conversion to an integer; the upper bound is
    // the largest unsigned 32-bit value.
    if (k == "seed" && n == 2 && number(w[1], a) && a >= 0 && a <= 4294967295.0 &&
        a == std::floor(a)) {
        c.kind = ScriptCommand::Seed;
        c.number = long(a);
    } else if (k == "screen" && n == 2 && readScreenSize(w[1], c.width, c.height))
        c.kind = ScriptCommand::Screen;
    else if (k == "lang" && n == 2 && upperCaseWord(w[1])) {
        c.kind = ScriptCommand::Lang;
        c.text = w[1];
    } else if (k == "year" && n == 2 && number(w[1], a) && a >= 1 && a <= 9999 &&
               a == std::floor(a)) {
        c.kind = ScriptCommand::Year;
        c.number = long(a);
    } else if (k == "skip-intro" && n == 1)
        c.kind = ScriptCommand::SkipIntro;
    else if (k == "video" && n == 2 && w[1] == "wait")
        c.kind = ScriptCommand::VideoWait;
    else if (k == "smooth" && n == 1)
        c.kind = ScriptCommand::Smooth;
    else if (k == "noquit" && n == 1)
        c.kind = ScriptCommand::NoQuit;
    else if (k == "developer" && n == 1)
        c.kind = ScriptCommand::Developer;
    else
        return false;
    return true;
}

// Where the first `mark` outside quotes is from `from` on, or npos. Inside quotes a
// backslash takes the character after it as it is, so "a\\" ends where its quote does.
std::size_t unquoted(std::string_view s, char mark, std::size_t from = 0) {
    // Assumes that `from` lies outside quotes. `commandsOf` keeps to this by going on just after a
    // mark found outside them.
    bool inQuote = false;
    for (std::size_t i = from; i < s.size(); ++i) {
        if (inQuote && s[i] == '\\')
            ++i;
        else if (s[i] == '"')
            inQuote = !inQuote;
        else if (s[i] == mark && !inQuote)
            return i;
    }
    return std::string_view::npos;
}

// The line without its comment: a '#' outside quotes begins one.
std::string_view withoutComment(std::string_view s) {
    // With no '#' the search gives npos, which substr takes as "up to the end", so the whole line
    // stays.
    return s.substr(0, unquoted(s, '#'));
}

// The commands of one line, split at each ';' outside quotes.
std::vector<std::string_view> commandsOf(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t from = 0;
    for (std::size_t at; (at = unquoted(s, ';', from)) != std::string_view::npos; from = at + 1)
        out.push_back(s.substr(from, at - from));
    // The rest is added even when empty, so there is at least one part; a line ending in ';' gets
    // an empty last part, which `readLine` refuses.
    out.push_back(s.substr(from));
    return out;
}

std::string trimmed(std::string_view s) {
    const char* space = " \t\r";
    std::size_t from = s.find_first_not_of(space);
    if (from == std::string_view::npos) return {};
    return std::string(s.substr(from, s.find_last_not_of(space) - from + 1));
}

// Reads one line's commands into `out`; false when one cannot be read (`why` may say why), or
// when several are joined and one of them is not input.
bool readLine(std::string_view s, int line, std::vector<ScriptCommand>& out, std::string& why) {
    std::vector<std::string_view> parts = commandsOf(s);
    const std::size_t first = out.size();
    for (std::string_view part : parts) {
        std::vector<bool> quoted;
        auto w = words(part, quoted);
        // A blank or comment-only line is valid and adds nothing; an empty part beside others is
        // an error.
        if (w && w->empty() && parts.size() == 1) return true;
        std::optional<ScriptCommand> c = w && !w->empty() ? command(*w, quoted, why) : std::nullopt;
        // Parts already read stay in `out` on failure; `parseScript` then drops the whole list.
        if (!c || (parts.size() > 1 && !c->isInput())) return false;
        c->line = line;
        // Set on all, then cleared on the last: "press 1 2; release" gives true and false, so one
        // frame runs after both. A lone command ends up false.
        c->joined = true;
        c->source = trimmed(part);
        out.push_back(std::move(*c));
    }
    if (out.size() > first) out.back().joined = false;
    return true;
}

} // namespace

std::variant<std::vector<ScriptCommand>, std::string> parseScript(std::string_view text) {
    std::vector<ScriptCommand> out;
    // Set by input, "frames" (even 0) and "wait". The other commands run no frame, so a "dump" or
    // "step" may stand before a "seed".
    bool framesRun = false;
    int line = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view s = withoutComment(text.substr(start, end - start));
        ++line;
        start = end + 1;
        const std::size_t first = out.size();
        std::string why;
        if (!readLine(s, line, out, why))
            return "script line " + std::to_string(line) + " cannot be read: " + std::string(s) +
                   (why.empty() ? "" : " (" + why + ")");
        // Looks only at the commands this line added, and tests each before counting it as one
        // that runs frames.
        for (std::size_t i = first; i < out.size(); ++i) {
            if (out[i].isStartSetting() && framesRun)
                return "script line " + std::to_string(line) +
                       ": a start setting comes before the first frame: " + std::string(s);
            framesRun = framesRun || out[i].isInput() || out[i].kind == ScriptCommand::Frames ||
                        out[i].kind == ScriptCommand::Wait;
        }
        // `end` equals the size only when no newline is left, so text ending in a newline has one
        // more, empty line read, and empty text gives an empty list.
        if (end == text.size()) break;
    }
    return out;
}

} // namespace pavo
