#include "platform/files/json.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace pavo {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Where a UTF-8 sequence may begin: its length and the range of its second byte, which is
// what rules out overlong forms, surrogates and values past U+10FFFF. Length 0: no lead.
struct Lead {
    std::size_t length = 0;
    unsigned char lo = 0x80, hi = 0xBF;
};

Lead leadOf(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return {2};
    if (c == 0xE0) return {3, 0xA0, 0xBF};
    if (c == 0xED) return {3, 0x80, 0x9F};
    if (c >= 0xE1 && c <= 0xEF) return {3};
    if (c == 0xF0) return {4, 0x90, 0xBF};
    if (c == 0xF4) return {4, 0x80, 0x8F};
    if (c >= 0xF1 && c <= 0xF3) return {4};
    return {};
}

// The length of the well-formed sequence at the start of `s`, or 0 when it is not one;
// then `*prefix` is the bytes that began it before it went wrong (at least 1), which is
// what one replacement character stands for.
std::size_t utf8Sequence(std::string_view s, std::size_t* prefix) {
    const Lead lead = leadOf((unsigned char)s[0]);
    *prefix = 1;
    if (lead.length == 0) return 0;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const unsigned char lo = i == 1 ? lead.lo : 0x80, hi = i == 1 ? lead.hi : 0xBF;
        if (i >= s.size() || (unsigned char)s[i] < lo || (unsigned char)s[i] > hi) return 0;
        *prefix = i + 1;
    }
    return lead.length;
}

void appendEscaped(std::string& out, unsigned char c) {
    switch (c) {
    case '"':
        out += "\\\"";
        break;
    case '\\':
        out += "\\\\";
        break;
    case '\n':
        out += "\\n";
        break;
    case '\r':
        out += "\\r";
        break;
    case '\t':
        out += "\\t";
        break;
    default:
        if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
}

} // namespace

std::string jsonQuote(std::string_view s) {
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = (unsigned char)s[i];
        if (c < 0x80) {
            appendEscaped(out, c);
            ++i;
            continue;
        }
        // Text from the store or a file may be any bytes; JSON must be UTF-8, so each
        // broken sequence becomes one replacement character and valid ones stay as they are.
        std::size_t prefix = 1;
        if (const std::size_t n = utf8Sequence(s.substr(i), &prefix)) {
            out.append(s.substr(i, n));
            i += n;
        } else {
            out += kReplacement;
            i += prefix;
        }
    }
    return out + "\"";
}

void JsonWriter::separate() {
    if (needComma_) out_ += ',';
    needComma_ = true;
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    out_ += '{';
    needComma_ = false;
    return *this;
}
JsonWriter& JsonWriter::endObject() {
    out_ += '}';
    needComma_ = true;
    return *this;
}
JsonWriter& JsonWriter::beginArray() {
    separate();
    out_ += '[';
    needComma_ = false;
    return *this;
}
JsonWriter& JsonWriter::endArray() {
    out_ += ']';
    needComma_ = true;
    return *this;
}
JsonWriter& JsonWriter::key(std::string_view k) {
    separate();
    out_ += jsonQuote(k) + ':';
    needComma_ = false;
    return *this;
}
JsonWriter& JsonWriter::value(std::string_view s) {
    separate();
    out_ += jsonQuote(s);
    return *this;
}
JsonWriter& JsonWriter::value(double d) {
    separate();
    if (!std::isfinite(d)) {
        out_ += "null";
        return *this;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", d);
    out_ += buf;
    return *this;
}
JsonWriter& JsonWriter::value(long long i) {
    separate();
    out_ += std::to_string(i);
    return *this;
}
JsonWriter& JsonWriter::value(bool b) {
    separate();
    out_ += b ? "true" : "false";
    return *this;
}
JsonWriter& JsonWriter::null() {
    separate();
    out_ += "null";
    return *this;
}

} // namespace pavo
