/*
 * Feeds script text to parseScript and command lines to parseOptions, and checks what comes back.
 * Both answer with a std::variant holding either the parsed value or a std::string that says what
 * was wrong, so good input is read through std::get_if and bad input is recognised by the string.
 * A script is taken or refused whole: one bad line gives a message naming that line and no
 * commands. The tables of bad input mark the edges of what is accepted, and the cases beside them
 * show the nearest values that still pass.
 */
#include <gtest/gtest.h>

#include "platform/headless/script.h"
#include "platform/program/options.h"

namespace pavo {
namespace {

TEST(Script, ReadsEveryCommand) {
    auto r = parseScript("# a comment\n"
                         "press 1.5 -2\n"
                         "move 3 4   # trailing comment\n"
                         "release\n"
                         "\n"
                         "key Menu\n"
                         "orient 3\n"
                         "orient flat\n"
                         "call Fenetres apropos 4\n"
                         "call Aide message \"à bientot # !\"\n"
                         "call Fenetres nouveau\n"
                         "call \"Main Camera\" changeOrientation 1\n"
                         "activate Fenetres/FenetrePartager\n"
                         "frames 10\n"
                         "wait 0.1\n"
                         "wait 1.01\n"
                         "dump out.json\n"
                         "shot out.png\n");
    auto* cmds = std::get_if<std::vector<ScriptCommand>>(&r);
    // get_if gives null when the script was refused. The message after << is evaluated only when
    // the assertion fails, which is when the variant does hold the string, so std::get cannot
    // throw on a good script.
    ASSERT_NE(cmds, nullptr) << std::get<std::string>(r);
    // Eighteen lines give sixteen commands: the comment line and the blank line leave nothing in
    // the list.
    ASSERT_EQ(cmds->size(), 16u);
    const auto& c = *cmds;
    EXPECT_EQ(c[0].kind, ScriptCommand::Press);
    EXPECT_FLOAT_EQ(c[0].x, 1.5f);
    EXPECT_FLOAT_EQ(c[0].y, -2);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[3].text, "Menu");
    EXPECT_EQ(c[4].orientation, 3);
    // "flat" is an orientation without a number, kept as an empty optional so that it cannot be
    // confused with a numbered one.
    EXPECT_EQ(c[5].orientation, std::nullopt);
    EXPECT_EQ(c[6].op, "apropos");
    // The argument of a call has three forms: a bare 4 is a number, a quoted text is a string, and
    // a call that ends after its operation has an empty argument.
    EXPECT_TRUE(c[6].arg.isNumber());
    EXPECT_EQ(c[6].arg.number(), 4);
    EXPECT_EQ(c[7].arg.string(), "à bientot # !");
    EXPECT_TRUE(c[8].arg.empty());
    EXPECT_EQ(c[9].text, "Main Camera") << "a quoted name keeps its space";
    EXPECT_EQ(c[9].op, "changeOrientation");
    EXPECT_EQ(c[10].kind, ScriptCommand::Activate);
    EXPECT_EQ(c[10].text, "Fenetres/FenetrePartager");
    EXPECT_EQ(c[11].count, 10);
    // 0.1 × 60 is 6 and must stay 6 when rounded up, while 1.01 × 60 = 60.6 becomes 61.
    EXPECT_EQ(c[12].count, 6);
    EXPECT_EQ(c[13].count, 61) << "seconds × 60, rounded up";
    EXPECT_EQ(c[14].text, "out.json");
}

TEST(Script, ReadsTheWheelInNotches) {
    auto r = parseScript("wheel -3\nwheel 0.25\n");
    auto* cmds = std::get_if<std::vector<ScriptCommand>>(&r);
    ASSERT_NE(cmds, nullptr) << std::get<std::string>(r);
    ASSERT_EQ(cmds->size(), 2u);
    EXPECT_EQ((*cmds)[0].kind, ScriptCommand::Wheel);
    EXPECT_FLOAT_EQ((*cmds)[0].y, -3);
    EXPECT_FLOAT_EQ((*cmds)[1].y, 0.25f);
    // The wheel takes exactly one finite number: none, a word, two numbers and nan are each
    // refused.
    for (const char* bad : {"wheel\n", "wheel up\n", "wheel 1 2\n", "wheel nan\n"})
        EXPECT_TRUE(std::holds_alternative<std::string>(parseScript(bad))) << bad;
}

TEST(Script, NamesTheLineThatCannotBeRead) {
    const std::pair<const char*, const char*> bad[] = {
        {"press 1\n", "line 1"},      {"frames 2\nwalk 3\n", "line 2"},
        {"key Enter\n", "line 1"},    {"orient 4\n", "line 1"},
        {"call A\n", "line 1"},       {"call A b \"open\n", "line 1"},
        {"frames -1\n", "line 1"},    {"press x 2\n", "line 1"},
        {"call A b c\n", "line 1"},   {"\n\nframes 1.5\n", "line 3"},
        {"activate\n", "line 1"},     {"activate A B\n", "line 1"},
        {"press nan 1\n", "line 1"},  {"move 1 inf\n", "line 1"},
        {"call A b nan\n", "line 1"}, {"wait -inf\n", "line 1"},
    };
    for (auto [text, line] : bad) {
        auto r = parseScript(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << text;
        EXPECT_NE(std::get<std::string>(r).find(line), std::string::npos) << text;
    }
}

// A recorded session's lines: the device's side of a frame, the time step, the start.
TEST(Script, ReadsWhatARecordHolds) {
    auto r = parseScript("seed 4294967295\n"
                         "screen 800x600\n"
                         "lang SERBO_CROATIAN\n"
                         "year 2031\n"
                         "skip-intro\n"
                         "video wait\n"
                         "smooth\n"
                         "noquit\n"
                         "developer\n"
                         "step 0.0166666675\n"
                         "press 1 2; key Menu; orient flat\n"
                         "move 640.5 0 px\n"
                         "type \"a;b # c\"; erase\n"
                         "clock 2026-12-24T10:24:04.80; video end\n"
                         "video refuse\n");
    auto* cmds = std::get_if<std::vector<ScriptCommand>>(&r);
    ASSERT_NE(cmds, nullptr) << std::get<std::string>(r);
    using K = ScriptCommand;
    // Each kind comes with its joined flag, set when another command follows on the same line.
    // "press 1 2; key Menu; orient flat" gives true, true, false, and a command alone on its line
    // gives false.
    const std::vector<std::pair<K::Kind, bool>> expected = {
        {K::Seed, false},      {K::Screen, false},    {K::Lang, false},        {K::Year, false},
        {K::SkipIntro, false}, {K::VideoWait, false}, {K::Smooth, false},      {K::NoQuit, false},
        {K::Developer, false}, {K::Step, false},      {K::Press, true},        {K::Key, true},
        {K::Orient, false},    {K::Move, false},      {K::Type, true},         {K::Erase, false},
        {K::Clock, true},      {K::VideoEnd, false},  {K::VideoRefuse, false},
    };
    // The loop indexes both lists by the same number, so a difference in length has to stop the
    // test first.
    ASSERT_EQ(cmds->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*cmds)[i].kind, expected[i].first) << i;
        EXPECT_EQ((*cmds)[i].joined, expected[i].second) << "joined to the next, command " << i;
    }
    const auto& c = *cmds;
    // 4294967295 is 2^32 − 1, which a signed 32-bit number cannot hold; the seed has to come
    // through whole.
    EXPECT_EQ(c[0].number, 4294967295L);
    EXPECT_EQ(c[1].width, 800);
    EXPECT_EQ(c[2].text, "SERBO_CROATIAN");
    EXPECT_EQ(c[3].number, 2031);
    EXPECT_FLOAT_EQ(float(c[9].seconds), 1 / 60.f);
    EXPECT_EQ(c[10].line, 11);
    EXPECT_EQ(c[11].source, "key Menu") << "each command of a line keeps its own text";
    EXPECT_FALSE(c[10].pixels);
    EXPECT_TRUE(c[13].pixels) << "a screen point, in pixels";
    EXPECT_FLOAT_EQ(c[13].x, 640.5f);
    EXPECT_EQ(c[14].text, "a;b # c") << "a ';' or a '#' inside quotes is text";
    EXPECT_EQ(c[16].time, (LocalTime{2026, 12, 24, 10, 24, 4, 80}));
}

TEST(Script, AQuotedTextEndingInABackslashEndsAtItsQuote) {
    // The parser sees "a\\" followed by a semicolon: the first backslash escapes the second, so
    // the next quote closes the text. Taken as an escaped quote instead, the text would run on to
    // the quote in the comment and swallow the erase command.
    auto r = parseScript("type \"a\\\\\"; erase # a comment \"\n");
    auto* cmds = std::get_if<std::vector<ScriptCommand>>(&r);
    ASSERT_NE(cmds, nullptr) << std::get<std::string>(r);
    ASSERT_EQ(cmds->size(), 2u);
    EXPECT_EQ((*cmds)[0].text, "a\\");
    EXPECT_EQ((*cmds)[1].kind, ScriptCommand::Erase);
}

TEST(Script, RefusesWhatARecordCannotHold) {
    const std::pair<const char*, const char*> bad[] = {
        {"step 0\n", "line 1"},
        {"step 2\n", "line 1"},
        {"seed -1\n", "line 1"},
        {"seed 4294967296\n", "line 1"},
        {"lang french\n", "line 1"},
        {"clock 2026-02-30T10:00:00\n", "line 1"},
        {"video stop\n", "line 1"},
        {"press 1 2 pixels\n", "line 1"},
        {"press 1 2; frames 3\n", "line 1"},
        {"press 1 2;\n", "line 1"},
        {"frames 1; release\n", "line 1"},
        {"press 1 2\nseed 3\n", "line 2"},
        {"frames 2\nscreen 800x600\n", "line 2"},
    };
    for (auto [text, line] : bad) {
        auto r = parseScript(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << text;
        EXPECT_NE(std::get<std::string>(r).find(line), std::string::npos) << text;
    }
    // A step and a dump may come before the start settings end; they run no frame.
    EXPECT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(
        parseScript("step 0.02\ndump a.json\nseed 3\nframes 1\n")));
}

// A count beyond the most a run may ask for is refused with its line, however it is
// written, rather than overflowing on its way to a number of frames.
TEST(Script, RefusesCountsBeyondTheMost) {
    // 1e19 is beyond a signed 64-bit integer, and 1e308 × 60 is beyond a double, so the limit has
    // to be checked before the value is turned into an integer.
    const std::pair<const char*, const char*> bad[] = {
        {"frames 1e19\n", "line 1"},
        {"wait 1e19\n", "line 1"},
        {"frames 2\nframes 10000001\n", "line 2"},
        {"wait 166667\n", "line 1"}, // 10,000,020 frames
        {"wait 1e308\n", "line 1"},
    };
    for (auto [text, line] : bad) {
        SCOPED_TRACE(text);
        auto r = parseScript(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(r));
        EXPECT_NE(std::get<std::string>(r).find(line), std::string::npos);
        EXPECT_NE(std::get<std::string>(r).find("more than 10000000 frames"), std::string::npos)
            << std::get<std::string>(r);
    }
    // The limit itself is accepted, and 166666 is the last whole number of seconds under it:
    // 166666 × 60 = 9,999,960.
    auto r = parseScript("frames 10000000\nwait 166666\n");
    auto* cmds = std::get_if<std::vector<ScriptCommand>>(&r);
    ASSERT_NE(cmds, nullptr) << std::get<std::string>(r);
    EXPECT_EQ((*cmds)[0].count, kMaxFrames);
    EXPECT_EQ((*cmds)[1].count, 9999960);
}

TEST(Options, ReadsTheHeadlessCommandLine) {
    const char* argv[] = {"pavo",         "--headless",
                          "--size",       "800x600",
                          "--seed",       "7",
                          "--data-dir",   "d",
                          "--lang",       "FRENCH",
                          "--skip-intro", "--frames",
                          "10",           "--dump",
                          "x.json",       "--screenshot",
                          "x.png",        "--year",
                          "2031",         "--android",
                          "--now",        "2024-03-15T14:05:31.07",
                          "--record",     "r.txt"};
    // The array has no closing null pointer, unlike the argv of main, so the count alone tells
    // where the arguments end.
    auto r = parseOptions(int(std::size(argv)), argv);
    auto* o = std::get_if<Options>(&r);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->width, 800);
    EXPECT_EQ(o->height, 600);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_TRUE(o->seedGiven);
    EXPECT_EQ(o->lang, "FRENCH");
    EXPECT_TRUE(o->skipIntro);
    EXPECT_EQ(o->frames, 10);
    EXPECT_EQ(o->screenshot, "x.png");
    EXPECT_EQ(o->year, 2031);
    EXPECT_TRUE(o->android);
    // The two digits after the point are hundredths of a second: .07 is 7.
    EXPECT_EQ(o->now, (LocalTime{2024, 3, 15, 14, 5, 31, 7}));
    EXPECT_EQ(o->record, "r.txt");
}

TEST(Options, RefusesBadArguments) {
    // The time wants a T between date and hour, two digits for the month and for the hundredths, a
    // day that exists (2023 has no 29 February) and an hour below 24. The limit on frames is the
    // one scripts have: 10000001 is one too many.
    const std::vector<std::vector<const char*>> bad = {
        {"pavo", "--size", "800"},
        {"pavo", "--size", "0x600"},
        {"pavo", "--lang", "GERMAN"},
        {"pavo", "--frames"},
        {"pavo", "--frames", "-3"},
        {"pavo", "--frames", "10000001"},
        {"pavo", "--frames", "1e19"},
        {"pavo", "--bogus"},
        {"pavo", "--seed", "x"},
        {"pavo", "--year", "0"},
        {"pavo", "--year", "20x5"},
        {"pavo", "--now", "2024-03-15 14:05:31"},
        {"pavo", "--now", "2023-02-29T10:00:00"},
        {"pavo", "--now", "2024-03-15T24:00:00"},
        {"pavo", "--now", "2024-03-15T14:05:31.7"},
        {"pavo", "--now", "2024-3-15T14:05:31"},
        {"pavo", "--now"},
        {"pavo", "--record"},
    };
    for (auto& argv : bad) {
        auto r = parseOptions(int(argv.size()), argv.data());
        // Each list has at least two entries, so argv[1] exists for the message.
        EXPECT_TRUE(std::holds_alternative<std::string>(r)) << argv[1];
    }
    // The program name alone is a valid command line. The temporary vector lives until the end of
    // the whole expression, long enough for the call to read it.
    EXPECT_TRUE(
        std::holds_alternative<Options>(parseOptions(1, std::vector<const char*>{"pavo"}.data())));
}

} // namespace
} // namespace pavo
