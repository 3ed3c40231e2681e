// The JSON writer's strings: escapes, and bytes that are not UTF-8 (a store value, a file
// name) replaced so that the dump stays valid JSON.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/json.h"

namespace pavo {
namespace {

const std::string kFffd = "\xEF\xBF\xBD"; // U+FFFD, the replacement character

struct Case {
    const char* what;
    std::string in;
    std::string out; ///< between the quotes
};

TEST(JsonQuote, KeepsValidUtf8AndReplacesEachBrokenSequenceOnce) {
    // A lead byte and the continuations that may still follow it make one broken sequence and give
    // one U+FFFD; a byte that cannot carry on the sequence is looked at afresh. So E2 82 at the
    // end gives one, while E0 80 AF gives three: 80 may not follow E0, and neither 80 nor AF can
    // start a character. The literal before the lone "a" is split because a hex escape takes in
    // every hex digit after it, and "a" is one.
    const Case cases[] = {
        {"ascii", "abc", "abc"},
        {"escapes", "a\"b\\c\nd\te\r\x01", "a\\\"b\\\\c\\nd\\te\\r\\u0001"},
        {"two bytes kept", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"three bytes kept", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"four bytes kept", "\xF0\x9F\x8E\xA8", "\xF0\x9F\x8E\xA8"},
        {"highest code point kept", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"last before surrogates kept", "\xED\x9F\xBF", "\xED\x9F\xBF"},
        {"lone continuation", "a\x80z", "a" + kFffd + "z"},
        {"two lone continuations", "\xBF\x80", kFffd + kFffd},
        {"overlong slash, two bytes", "\xC0\xAF", kFffd + kFffd},
        {"overlong, C1 lead", "\xC1\xBF", kFffd + kFffd},
        {"overlong, three bytes", "\xE0\x80\xAF", kFffd + kFffd + kFffd},
        {"overlong, four bytes", "\xF0\x80\x80\xAF", kFffd + kFffd + kFffd + kFffd},
        {"high surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
        {"low surrogate", "\xED\xBF\xBF", kFffd + kFffd + kFffd},
        {"past U+10FFFF", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
        {"F5 lead", "\xF5\x80", kFffd + kFffd},
        {"FF byte", "x\xFFy", "x" + kFffd + "y"},
        {"truncated two bytes at the end", "ab\xC3", "ab" + kFffd},
        {"truncated three bytes at the end", "\xE2\x82", kFffd},
        {"truncated four bytes, then ascii",
         "\xF0\x9F\x8E"
         "a",
         kFffd + "a"},
        {"truncated, then valid", "\xE2\x82\xC3\xA9", kFffd + "\xC3\xA9"},
        {"truncated, then a quote", "\xC3\"", kFffd + "\\\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The enclosing quotes are added here, so an empty result would still have to be a pair of
        // quotes.
        EXPECT_EQ(jsonQuote(c.in), "\"" + c.out + "\"");
    }
}

TEST(JsonQuote, WriterKeysAndValuesGoThroughTheSameQuoting) {
    JsonWriter w;
    // Both strings end in a broken byte, so the replacement must be finished before the closing
    // quote is written: C3 waits for a second byte that never comes.
    w.beginObject().key("k\xC3").value("v\x80").endObject();
    EXPECT_EQ(w.str(), "{\"k" + kFffd + "\":\"v" + kFffd + "\"}");
}

} // namespace
} // namespace pavo
