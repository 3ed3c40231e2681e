/*
 * Checks how many lines the log keeps, first by setting a limit on Log directly, then through
 * whole window and headless runs whose scene hook writes 5000 lines and quits. The log is shared
 * by the whole process and outlives a run, so its lines can be counted after the run returns. For
 * the same reason each test starts from a cleared log and lifts any limit at its end.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/scene.h"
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
        Log::clear();
    }
};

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
