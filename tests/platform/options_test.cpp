/*
 * Feeds argument lists to parseOptions() through one helper and checks which of its two results
 * comes back: the Options read, or a string with the error message. Tables cover the two ways of
 * giving a value, the switches, the language names and the wording of errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/program/options.h"

namespace pavo {
namespace {

std::variant<Options, std::string> parse(std::vector<const char*> args) {
    // Argument 0 is the program's name, as in main(), so the cases list only what follows it.
    args.insert(args.begin(), "pavo");
    return parseOptions(int(args.size()), args.data());
}

TEST(CommandLine, ValuesFollowAfterASpaceOrAnEqualsSign) {
    // Three spellings of the same command line must give the same Options; the third also mixes
    // both forms, changes the order and ends with a bare "--".
    for (const std::vector<const char*>& args :
         {std::vector<const char*>{"--size", "800x600", "--data-dir", "d", "--seed", "7"},
          std::vector<const char*>{"--size=800x600", "--data-dir=d", "--seed=7"},
          std::vector<const char*>{"--seed=7", "--data-dir", "d", "--size=800x600", "--"}}) {
        auto r = parse(args);
        // This points into r, so r has to be a named variable that outlives the checks.
        const Options* o = std::get_if<Options>(&r);
        // The streamed message is evaluated only when the assertion fails, which is when r holds
        // the string; std::get would throw otherwise.
        ASSERT_NE(o, nullptr) << std::get<std::string>(r);
        EXPECT_EQ(o->width, 800);
        EXPECT_EQ(o->height, 600);
        EXPECT_TRUE(o->sizeGiven);
        EXPECT_EQ(o->dataDir, "d");
        EXPECT_EQ(o->seed, 7u);
    }
    // After "--" nothing is an option, and the program takes no other arguments.
    auto r = parse({"--seed=7", "--", "--size=800x600"});
    ASSERT_TRUE(std::holds_alternative<std::string>(r));
    EXPECT_NE(std::get<std::string>(r).find("unexpected argument --size=800x600"),
              std::string::npos)
        << std::get<std::string>(r);
}

TEST(CommandLine, SwitchesSetWhatTheyName) {
    struct Case {
        std::vector<const char*> args;
        bool help, version, mute, verbose;
        // Three states: no value means that neither switch was given, which differs from an
        // explicit --windowed (false).
        std::optional<bool> fullscreen;
    };
    const std::vector<Case> cases = {
        {{}, false, false, false, false, std::nullopt},
        {{"-h"}, true, false, false, false, std::nullopt},
        {{"--help"}, true, false, false, false, std::nullopt},
        {{"--version"}, false, true, false, false, std::nullopt},
        {{"--mute", "--verbose"}, false, false, true, true, std::nullopt},
        {{"--fullscreen"}, false, false, false, false, true},
        {{"--windowed"}, false, false, false, false, false},
        // The last one given wins, as a later option overrides an earlier one.
        {{"--windowed", "--fullscreen"}, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        auto r = parse(c.args);
        const Options* o = std::get_if<Options>(&r);
        ASSERT_NE(o, nullptr) << std::get<std::string>(r);
        const std::string what = c.args.empty() ? "none" : c.args[0];
        EXPECT_EQ(o->help, c.help) << what;
        EXPECT_EQ(o->version, c.version) << what;
        EXPECT_EQ(o->mute, c.mute) << what;
        EXPECT_EQ(o->verbose, c.verbose) << what;
        EXPECT_EQ(o->fullscreen, c.fullscreen) << what;
        // None of these switches may pass for a size given by the user.
        EXPECT_FALSE(o->sizeGiven) << what;
    }
}

TEST(CommandLine, TheLanguageIsANameOrALocaleOfFrenchOrEnglish) {
    // A null language means the value must be refused. A name is matched whatever its case; a
    // locale counts by its language part, which ends at "_" or "-", so "fr_CA.UTF-8@x" is French
    // while "frr" is another language and is refused.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"FRENCH", "FRENCH"},
        {"ENGLISH", "ENGLISH"},
        {"english", "ENGLISH"},
        {"fr", "FRENCH"},
        {"fr_FR", "FRENCH"},
        {"fr_FR.UTF-8", "FRENCH"},
        {"fr_CA.UTF-8@x", "FRENCH"},
        {"en_GB", "ENGLISH"},
        {"en-US", "ENGLISH"},
        {"de_DE", nullptr},
        {"GERMAN", nullptr},
        {"C", nullptr},
        {"POSIX", nullptr},
        {"C.UTF-8", nullptr},
        {"", nullptr},
        {"frr", nullptr},
    };
    for (const auto& [value, language] : cases) {
        auto r = parse({"--lang", value});
        if (!language) {
            EXPECT_TRUE(std::holds_alternative<std::string>(r)) << value;
            // A refused value has no Options to look at, so the checks below are skipped.
            continue;
        }
        const Options* o = std::get_if<Options>(&r);
        ASSERT_NE(o, nullptr) << value << ": " << std::get<std::string>(r);
        EXPECT_EQ(o->lang, language) << value;
    }
}

TEST(CommandLine, WhatCannotBeReadIsNamedInOneLine) {
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--bogus=3"}, "unknown option --bogus=3"},
        {{"-x"}, "unknown option -x"},
        {{"--frames"}, "missing value for --frames"},
        {{"--size=huge"}, "bad value for --size: huge"},
        {{"--data-dir="}, "bad value for --data-dir"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--mute=1"}, "--mute takes no value"},
        {{"extra"}, "unexpected argument extra"},
        // What is quoted from the argument stays on the one line.
        {{"--\n"}, "unknown option --?"},
        {{"--size=3\n4"}, "bad value for --size: 3?4"},
        {{"a\r\x1b[2J\x7f"}, "unexpected argument a??[2J?"},
    };
    for (const auto& [args, message] : cases) {
        auto r = parse(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << args[0];
        const std::string& line = std::get<std::string>(r);
        EXPECT_NE(line.find(message), std::string::npos) << args[0] << ": " << line;
        // A line break copied from an argument would split the message in two.
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
    // A bad command line read before leaves nothing behind for the next one.
    EXPECT_TRUE(std::holds_alternative<Options>(parse({"--skip-intro"})));
}

} // namespace
} // namespace pavo
