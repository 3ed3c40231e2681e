/*
 * Accepts a narrow ASCII form of email address. The length and the single "@" are checked first,
 * then each side goes to its own test. Nothing is trimmed or rewritten, so surrounding spaces,
 * quoted names and bracketed hosts are refused.
 */
#include "platform/files/email_address.h"

namespace pavo {

namespace {

constexpr std::size_t kLongest = 254;

// Plain ranges keep the answer independent of the locale, and bytes outside ASCII match none of
// them.
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiLetterOrDigit(char c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9');
}

// The part before the "@": no dot at its ends, no two dots together.
bool isPlainLocalPart(std::string_view s) {
    // A leading hyphen is refused too, though a trailing one passes.
    if (s.empty() || s.front() == '.' || s.back() == '.' || s.front() == '-') return false;
    if (s.find("..") != std::string_view::npos) return false;
    for (char c : s)
        if (!isAsciiLetterOrDigit(c) && c != '.' && c != '_' && c != '+' && c != '-') return false;
    return true;
}

bool isPlainLabel(std::string_view s) {
    if (s.empty() || s.size() > 63 || s.front() == '-' || s.back() == '-') return false;
    for (char c : s)
        if (!isAsciiLetterOrDigit(c) && c != '-') return false;
    return true;
}

bool isPlainDomain(std::string_view s) {
    std::size_t labels = 0;
    std::string_view last;
    for (std::size_t from = 0;;) {
        std::size_t dot = s.find('.', from);
        // After a trailing dot `from` equals the length, which substr allows; the label is then
        // empty, so "a.com." is refused.
        std::string_view label =
            s.substr(from, dot == std::string_view::npos ? s.npos : dot - from);
        if (!isPlainLabel(label)) return false;
        ++labels;
        last = label;
        if (dot == std::string_view::npos) break;
        from = dot + 1;
    }
    if (labels < 2 || last.size() < 2) return false;
    for (char c : last)
        if (!isAsciiLetter(c)) return false;
    return true;
}

} // namespace

bool isPlainEmailAddress(std::string_view address) {
    if (address.empty() || address.size() > kLongest) return false;
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos)
        return false;
    return isPlainLocalPart(address.substr(0, at)) && isPlainDomain(address.substr(at + 1));
}

} // namespace pavo
