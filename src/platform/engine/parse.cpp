/*
 * Turns text into numbers by two routes. The strict one trims the text and hands it to
 * std::from_chars through one template behind the parseNumber overloads; parseNumbers adds
 * splitting at spaces. The loose one walks a null-terminated string with strtof or strtod.
 */
#include "platform/engine/parse.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace pavo {

std::string_view trimText(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> splitText(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    if (trimText(s).empty()) return out;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find(sep, start);
        // For the last part `at` is npos, and substr cuts the oversized count at the end of `s`.
        // Empty parts are kept: "a,,b" split at ',' gives "a", "" and "b".
        out.push_back(trimText(s.substr(start, at - start)));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

namespace {

// The one conversion of a whole text to a number: decimal, nothing left over, and, for
// floating types, finite.
template <class T> bool wholeNumber(std::string_view s, T& v) {
    s = trimText(s);
    // A local, since from_chars accepts a prefix: "12x" reads as 12 before the leftover x is
    // noticed, and `v` must not receive it.
    T read{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), read);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(read)) return false;
    v = read;
    return true;
}

} // namespace

bool parseNumber(std::string_view s, float& v) {
    return wholeNumber(s, v);
}
bool parseNumber(std::string_view s, double& v) {
    return wholeNumber(s, v);
}
bool parseNumber(std::string_view s, int& v) {
    return wholeNumber(s, v);
}
bool parseNumber(std::string_view s, long& v) {
    return wholeNumber(s, v);
}
bool parseNumber(std::string_view s, std::uint32_t& v) {
    return wholeNumber(s, v);
}

bool parseNumbers(std::string_view s, float* out, int n) {
    std::vector<std::string_view> parts;
    // Two spaces in a row leave an empty part, which must not count towards `n`.
    for (auto p : splitText(s, ' '))
        if (!p.empty()) parts.push_back(p);
    if (int(parts.size()) != n) return false;
    for (int i = 0; i < n; ++i)
        if (!parseNumber(parts[i], out[i])) return false;
    return true;
}

bool parseLooseNumbers(const char* text, float* out, int n) {
    for (int i = 0; i < n; ++i) {
        char* end = nullptr;
        out[i] = std::strtof(text, &end);
        if (end == text || !std::isfinite(out[i])) return false;
        // The next number starts right where this one ended, so "1-2" reads as 1 and -2.
        text = end;
    }
    while (*text == ' ')
        ++text;
    return *text == 0;
}

std::optional<double> parseLeadingNumber(const std::string& s) {
    // As std::stod does: a range error is told by errno, which is left as it was found.
    const char* text = s.c_str();
    char* end = nullptr;
    int saved = errno;
    // strtod never clears errno, so an ERANGE left by an earlier call would pass for a range error
    // here.
    errno = 0;
    double v = std::strtod(text, &end);
    bool outOfRange = errno == ERANGE;
    if (errno == 0) errno = saved;
    if (end == text || outOfRange || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace pavo
