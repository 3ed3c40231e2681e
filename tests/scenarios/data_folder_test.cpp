#include <gtest/gtest.h>

#include "platform/desktop/instance_lock.h"
#include "support/run_program.h"

namespace pavo::test {
namespace {

namespace fs = std::filesystem;

// A run without --data-dir, in the private home that runProgram gives it.
ProgramRun runInHome(const TempDir& home, const std::string& dump) {
    return runProgram({"--headless", "--seed", "1", "--frames", "2", "--dump", dump}, home);
}

// A store an earlier version kept in "Pavo/Pavo" is where the program finds its settings
// again after the move: what a child chose is still there.
TEST(DataFolder, AnEarlierVersionsStoreIsMovedOnTheFirstStart) {
    TempDir home;
    const fs::path old = home.path() / "xdg-data" / "Pavo" / "Pavo";
    const std::string before = (home.path() / "before.json").string();
    ProgramRun made = runProgram({"--headless", "--data-dir", old.string(), "--lang", "FRENCH",
                                  "--frames", "2", "--dump", before},
                                 home);
    ASSERT_EQ(made.status, 0) << made.output;
    home.write("xdg-data/Pavo/Pavo/save-2024-03-15-14-05-09.png", "a capture");
    const Json prefsBefore = dumpAt(before)["prefs"];
    ASSERT_EQ(prefsBefore["language"].str(), "FRENCH");

    const std::string after = (home.path() / "after.json").string();
    ProgramRun moved = runInHome(home, after);
    ASSERT_EQ(moved.status, 0) << moved.output;
    const fs::path folder = home.path() / "xdg-data" / "pavo";
    EXPECT_TRUE(fs::exists(folder / "prefs.sqlite"));
    EXPECT_TRUE(fs::exists(folder / "save-2024-03-15-14-05-09.png"));
    EXPECT_FALSE(fs::exists(home.path() / "xdg-data" / "Pavo"));
    const Json dump = dumpAt(after);
    EXPECT_EQ(dump["prefs"].obj().size(), prefsBefore.obj().size());
    for (const auto& [key, value] : prefsBefore.obj()) {
        EXPECT_EQ(dump["prefs"][key].str(), value.str()) << key;
        // Each start counts one more game.
        const double more = key == "nombreDePartie" ? 1 : 0;
        EXPECT_EQ(dump["prefs"][key].num(), value.num() + more) << key;
    }
    bool logged = false;
    for (const Json& l : dump["log"].arr())
        logged = logged || l["text"].str().find("moved the store") != std::string::npos;
    EXPECT_TRUE(logged);
    // The cache is the desktop's too.
    EXPECT_TRUE(fs::is_directory(home.path() / "xdg-cache" / "pavo"));
}

// A second copy started while one runs on the same data folder stops at once with one line
// and writes nothing there; on another folder it runs.
TEST(DataFolder, ASecondCopyOnTheSameStoreStops) {
    TempDir home;
    const std::string dump = (home.path() / "d.json").string();
    for (const fs::path& folder : {home.path() / "xdg-data" / "pavo", home.path() / "given"}) {
        const bool given = folder.filename() == "given";
        InstanceLock running(folder.string());
        ASSERT_TRUE(running.held());
        std::vector<std::string> args = {"--headless", "--frames", "2", "--dump", dump};
        if (given) args.insert(args.end(), {"--data-dir", folder.string()});
        ProgramRun second = runProgram(args, home);
        EXPECT_EQ(second.status, 1) << second.output;
        EXPECT_NE(second.output.find("another copy is already running"), std::string::npos)
            << second.output;
        EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << second.output;
        EXPECT_FALSE(fs::exists(folder / "prefs.sqlite")) << folder;
        EXPECT_FALSE(fs::exists(dump));
    }
    ProgramRun alone = runInHome(home, dump);
    EXPECT_EQ(alone.status, 0) << alone.output;
    EXPECT_TRUE(fs::exists(dump));
}

} // namespace
} // namespace pavo::test
