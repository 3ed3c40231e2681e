#include "platform/headless/script.h"

#include <charconv>
#include <cmath>

#include "platform/options.h"

namespace pavo {

namespace {

// Splits a line into words; a word in double quotes keeps its spaces (\" and \\ escape).
std::optional<std::vector<std::string>> words(std::string_view s, std::vector<bool>& quoted) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r') {
            ++i;
            continue;
        }
        std::string w;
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
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

std::optional<ScriptCommand> command(const std::vector<std::string>& w,
                                     const std::vector<bool>& quoted) {
    ScriptCommand c{};
    const std::string& k = w[0];
    std::size_t n = w.size();
    double a = 0, b = 0;
    if ((k == "press" || k == "move") && n == 3 && number(w[1], a) && number(w[2], b)) {
        c.kind = k == "press" ? ScriptCommand::Press : ScriptCommand::Move;
        c.x = float(a);
        c.y = float(b);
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
        if (w[1] != "flat") c.orientation = w[1][0] - '0';
    } else if (k == "size" && n == 2 && readScreenSize(w[1], c.width, c.height)) {
        c.kind = ScriptCommand::Size;
    } else if (k == "call" && (n == 3 || n == 4)) {
        c.kind = ScriptCommand::Call;
        c.text = w[1];
        c.op = w[2];
        if (n == 4) {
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
        c.kind = ScriptCommand::Frames;
        c.count = long(a);
    } else if (k == "wait" && n == 2 && number(w[1], a) && a >= 0) {
        c.kind = ScriptCommand::Wait;
        // A small tolerance keeps 0.1 × 60 at 6 frames despite binary fractions.
        c.count = long(std::ceil(a * 60.0 - 1e-9));
    } else if ((k == "dump" || k == "shot") && n == 2) {
        c.kind = k == "dump" ? ScriptCommand::Dump : ScriptCommand::Shot;
        c.text = w[1];
    } else {
        return std::nullopt;
    }
    return c;
}

} // namespace

std::variant<std::vector<ScriptCommand>, std::string> parseScript(std::string_view text) {
    std::vector<ScriptCommand> out;
    int line = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view s = text.substr(start, end - start);
        ++line;
        start = end + 1;
        // A '#' outside quotes begins a comment.
        bool inQuote = false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '"' && (i == 0 || s[i - 1] != '\\')) inQuote = !inQuote;
            if (s[i] == '#' && !inQuote) {
                s = s.substr(0, i);
                break;
            }
        }
        std::vector<bool> quoted;
        auto w = words(s, quoted);
        if (w && w->empty()) continue;
        std::optional<ScriptCommand> c = w ? command(*w, quoted) : std::nullopt;
        if (!c) return "script line " + std::to_string(line) + " cannot be read: " + std::string(s);
        c->line = line;
        out.push_back(std::move(*c));
        if (end == text.size()) break;
    }
    return out;
}

} // namespace pavo
