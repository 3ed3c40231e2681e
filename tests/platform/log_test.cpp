#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/headless/headless_backend.h"
#include "platform/sdl/window_backend.h"
#include "support/json.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

// Restores the log's defaults whatever a test set.
struct LogTest : ::testing::Test {
    LogTest() {
        Log::setEcho(false);
        Log::clear();
    }
    ~LogTest() override {
        Log::keepLast(0);
        Log::setEchoInfo(true);
        Log::clear();
    }
};

// What `write` echoes, read from a file the log is pointed at meanwhile.
template <typename Write> std::string echoed(Write write) {
    std::FILE* f = std::tmpfile();
    if (!f) return "(no temporary file)";
    Log::echoTo(f);
    write();
    Log::echoTo(nullptr);
    std::rewind(f);
    std::string out;
    for (int c; (c = std::fgetc(f)) != EOF;)
        out += char(c);
    std::fclose(f);
    return out;
}

// What the terminal shows of each kind of line, quiet (the program without --verbose) and
// verbose, and what the log keeps for the dump: every written line, whatever is echoed; a
// backend's own note (a press in a window) on the terminal alone, and only when verbose.
TEST_F(LogTest, TheTerminalShowsInfoLinesOnlyWhenVerboseWhileTheLogKeepsEveryLine) {
    struct Case {
        void (*write)(std::string_view);
        const char* text;
        const char* printed;
        bool kept;
        bool quietEchoes;
    };
    const std::vector<Case> cases = {
        {&Log::info, "scene started", "[info] scene started\n", true, false},
        {&Log::echo, "pointer down at 1 2", "[info] pointer down at 1 2\n", false, false},
        {&Log::warning, "no sound card", "[warning] no sound card\n", true, true},
        {&Log::error, "cannot write", "[error] cannot write\n", true, true},
    };
    for (bool verbose : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(verbose ? "verbose: " : "quiet: ") + c.text);
            Log::clear();
            Log::setEcho(true);
            Log::setEchoInfo(verbose);
            const std::string printed = echoed([&] { c.write(c.text); });
            Log::setEcho(false);
            EXPECT_EQ(printed, verbose || c.quietEchoes ? c.printed : "");
            ASSERT_EQ(Log::lines().size(), c.kept ? 1u : 0u);
            if (c.kept) {
                EXPECT_EQ(Log::lines()[0].text, c.text);
            }
        }
    }
}

TEST_F(LogTest, AKeptTailHoldsTheLatestLinesInOrderAndStaysBounded) {
    Log::keepLast(100);
    for (int i = 0; i < 1000; ++i) {
        Log::info("line " + std::to_string(i));
        // The log may overshoot the limit of 100, but never beyond twice that.
        ASSERT_LE(Log::lines().size(), 200u);
    }
    const auto& lines = Log::lines();
    ASSERT_GE(lines.size(), 100u);
    for (std::size_t k = 0; k < lines.size(); ++k)
        EXPECT_EQ(lines[k].text, "line " + std::to_string(1000 - lines.size() + k));
    Log::keepLast(0);
    for (int i = 0; i < 1000; ++i)
        Log::info("again");
    // At least 100 lines from the kept tail plus the 1000 new ones.
    EXPECT_GE(Log::lines().size(), 1100u) << "0 keeps every line again";
}

// Lines written while the program runs, a great many of them, then the program quits: a
// window keeps a bounded tail of them, a headless run keeps every one for its dump.
TEST_F(LogTest, AWindowKeepsATailWhileAHeadlessDumpKeepsTheWholeLog) {
    constexpr int kLines = 5000;
    for (bool headless : {false, true}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        Log::clear();
        test::TempDir dir;
        Options o;
        o.headless = headless;
        o.skipIntro = true;
        o.dataDir = dir.str() + "/data";
        o.resourcesDir = std::string(PAVO_SOURCE_DIR) + "/resources";
        o.dump = dir.str() + "/dump.json";
        SystemSetup setup;
        setup.hook = [](Scene& scene) {
            for (int i = 0; i < kLines; ++i)
                Log::warning("chatter " + std::to_string(i));
            scene.platform().services.quit->quit();
        };
        ASSERT_EQ(headless ? runHeadless(o, setup) : runWindow(o, setup), 0);
        int chatter = 0;
        // Searching back from position 0 matches only a prefix, so other lines logged during the
        // run are not counted.
        for (const LogLine& l : Log::lines())
            chatter += l.text.rfind("chatter ", 0) == 0;
        if (headless) {
            EXPECT_EQ(chatter, kLines);
            int dumped = 0;
            const test::Json dump = test::dumpAt(o.dump);
            for (const test::Json& l : dump["log"].arr())
                dumped += l["text"].str().rfind("chatter ", 0) == 0;
            EXPECT_EQ(dumped, kLines);
        } else {
            EXPECT_GT(chatter, 0);
            EXPECT_LE(Log::lines().size(), 2000u);
        }
        // The window round comes first; its limit must not trim the headless round.
        Log::keepLast(0);
    }
}

} // namespace
} // namespace pavo
