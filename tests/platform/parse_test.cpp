#include "platform/engine/parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace pavo {
namespace {

// The three readings differ on purpose (data written for each relies on it): one table
// shows what each makes of the same text.
struct Case {
    const char* text;
    bool setting;   // parseNumber accepts it
    bool transform; // parseLooseNumbers accepts it as one number
    bool argument;  // parseLeadingNumber finds a number
    float value;    // what the readings that accept it give
};

TEST(ParseTest, EachReadingKeepsItsSyntax) {
    const Case cases[] = {
        {"1.5", true, true, true, 1.5f},
        {" \t2.25\n", true, false, true, 2.25f}, // a trailing new line is not a space
        {"-3", true, true, true, -3},
        {"+4", false, true, true, 4},
        {"0x10", false, true, true, 16},
        {"5 ", true, true, true, 5},
        {"6abc", false, false, true, 6},
        {"1e400", false, false, false, 0},
        {"", false, false, false, 0},
        {"abc", false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float setting = 0, transform = 0;
        EXPECT_EQ(parseNumber(c.text, setting), c.setting);
        EXPECT_EQ(parseLooseNumbers(c.text, &transform, 1), c.transform);
        std::optional<double> argument = parseLeadingNumber(c.text);
        EXPECT_EQ(argument.has_value(), c.argument);
        if (c.setting) {
            EXPECT_EQ(setting, c.value);
        }
        if (c.transform) {
            EXPECT_EQ(transform, c.value);
        }
        if (c.argument) {
            EXPECT_EQ(float(*argument), c.value);
        }
    }
}

// A dispatched argument has always been read by std::stod, which throws where we give none;
// what stod reads as infinite or not a number is refused as well.
TEST(ParseTest, ArgumentsReadAsStodDoes) {
    for (const char* text : {"7", " 8.5x", "0x1p3", "1e-400", "1e400", "-", "", " nan"}) {
        SCOPED_TRACE(text);
        std::optional<double> stod;
        try {
            stod = std::stod(text);
        } catch (...) {
        }
        if (stod && !std::isfinite(*stod)) stod.reset();
        std::optional<double> ours = parseLeadingNumber(text);
        ASSERT_EQ(ours.has_value(), stod.has_value());
        if (ours) {
            EXPECT_EQ(*ours, *stod);
        }
    }
}

// Whatever the syntax, a number that is not finite never leaves the parser: it would reach
// the transforms and the physics library, which aborts on it.
TEST(ParseTest, EveryReadingRefusesInfinityAndNan) {
    const std::pair<const char*, bool> cases[] = {
        // text, whether a double holds it
        {"nan", false},   {"NAN", false},  {"-nan", false},     {"nan(1)", false},
        {"inf", false},   {"-inf", false}, {"infinity", false}, {"1e400", false},
        {"1e999", false}, {"1e39", true},  {"-1e39", true},
    };
    for (auto [text, aDouble] : cases) {
        SCOPED_TRACE(text);
        float f = 7;
        double d = 7;
        EXPECT_FALSE(parseNumber(text, f));
        EXPECT_EQ(f, 7) << "a refused number leaves the value as it was";
        EXPECT_EQ(parseNumber(text, d), aDouble);
        EXPECT_FALSE(parseLooseNumbers(text, &f, 1)) << "beyond a float either way";
        EXPECT_EQ(parseLeadingNumber(text).has_value(), aDouble);
    }
    float v[3];
    EXPECT_FALSE(parseNumbers("1 nan 2", v, 3));
    EXPECT_FALSE(parseLooseNumbers("nan nan nan", v, 3));
    EXPECT_FALSE(parseLooseNumbers("1e30 1e39 1", v, 3));
    EXPECT_TRUE(parseLooseNumbers("1e30 1e30 1", v, 3)) << "huge but finite is a number";
}

TEST(ParseTest, VectorsNeedExactlyTheirCount) {
    float v[3] = {};
    EXPECT_TRUE(parseNumbers(" 1  2 3 ", v, 3));
    EXPECT_EQ(v[2], 3);
    EXPECT_FALSE(parseNumbers("1 2", v, 3));
    EXPECT_FALSE(parseNumbers("1 2 3 4", v, 3));
    EXPECT_TRUE(parseLooseNumbers("1\t2 3  ", v, 3));
    EXPECT_FALSE(parseLooseNumbers("1 2", v, 3));
    EXPECT_FALSE(parseLooseNumbers("1 2 3 4", v, 3));
    EXPECT_FALSE(parseLooseNumbers("1,2,3", v, 3));
}

TEST(ParseTest, WholeNumbersAreWholeTexts) {
    int n = 0;
    EXPECT_TRUE(parseNumber(" 42 ", n));
    EXPECT_EQ(n, 42);
    EXPECT_FALSE(parseNumber("4.2", n));
    EXPECT_FALSE(parseNumber("", n));
}

} // namespace
} // namespace pavo
