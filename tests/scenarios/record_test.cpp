#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/run_program.h"

namespace pavo::test {
namespace {

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at; (at = text.find(from)) != std::string::npos;)
        text.replace(at, from.size(), to);
    return text;
}

// One headless run in `dir`: its data folder is `dir/data`, it writes `dir/dump.json`,
// `dir/shot.png` and, asked to, `dir/record.txt`.
ProgramRun run(const TempDir& dir, const std::filesystem::path& script,
               std::vector<std::string> extra = {}, bool record = true) {
    std::vector<std::string> args = {
        "--headless",           "--data-dir", dir.str() + "/data",      "--script",
        script.string(),        "--dump",     dir.str() + "/dump.json", "--screenshot",
        dir.str() + "/shot.png"};
    if (record) args.insert(args.end(), {"--record", dir.str() + "/record.txt"});
    args.insert(args.end(), extra.begin(), extra.end());
    return runProgram(args, dir);
}

// A child's session as a script of its own: a shape dragged from the palette, turned
// mid-drag and let go on the sheet; a tap on it, a hold on it; the window made 4:3 in the
// middle of it all; the hat pressed through the menu key; a window opened by code in the
// frame of a turn.
const char* kSession = "wait 3.5\n"
                       "press -8.14 -2.38\n"
                       "frames 3\n"
                       "move -6.5 -1\n"
                       "orient 1\n"
                       "move -4 2.5\n"
                       "frames 2\n"
                       "release\n"
                       "orient 0\n"
                       "wait 2\n"
                       "press -4 2.5\n"
                       "release\n"
                       "wait 1\n"
                       "size 800x600\n"
                       "press -4 2.5\n"
                       "frames 80\n"
                       "release\n"
                       "key Menu\n"
                       "wait 1.5\n"
                       "call Fenetres nouveau; orient 3\n"
                       "frames 30\n";

TEST(Record, AHeadlessSessionReplaysToTheSameSceneAndPicture) {
    TempDir session, replay, again;
    session.write("session.txt", kSession);
    ProgramRun first = run(session, session.path() / "session.txt",
                           {"--skip-intro", "--seed", "3", "--lang", "FRENCH"});
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string record = readAll(session.path() / "record.txt");
    EXPECT_EQ(record.find(session.str()), std::string::npos) << "no path of the machine";
    EXPECT_NE(record.find("seed 3\n"), std::string::npos) << record;

    // The replay is told nothing but the record.
    ProgramRun second = run(replay, session.path() / "record.txt");
    ASSERT_EQ(second.status, 0) << second.output;
    const std::string a = replaced(readAll(session.path() / "dump.json"), session.str(), "DIR");
    const std::string b = replaced(readAll(replay.path() / "dump.json"), replay.str(), "DIR");
    auto dump = Json::parse(a);
    ASSERT_TRUE(dump);
    EXPECT_EQ((*dump)["screen"][0].num(), 800) << "the session did take its input";
    EXPECT_GT((*dump)["sounds"].size(), 2u);
    EXPECT_TRUE(a == b) << "the replay's dump is the session's, field for field";
    EXPECT_TRUE(readAll(session.path() / "shot.png") == readAll(replay.path() / "shot.png"))
        << "and its last frame the same picture";

    // Recorded again, the replay writes the very record it played.
    EXPECT_EQ(readAll(replay.path() / "record.txt"), record);
}

TEST(Record, TheStepsOfTheClockAreTheScriptsToSet) {
    struct Case {
        const char* script;
        long frame;
        double time;
    };
    const Case cases[] = {
        {"frames 10\n", 10, 10 / 60.0},
        {"step 0.05\nframes 10\n", 10, 0.5},
        {"step 0.05\nframes 4\nstep 0.025\nframes 4\n", 8, 0.3},
        {"step 0.1\nwait 1\n", 60, 6.0}, // wait counts frames of 1/60 s, whatever the step
    };
    for (const Case& c : cases) {
        TempDir dir;
        HeadlessRun h = runHeadless(dir, c.script, {"--skip-intro"});
        ASSERT_EQ(h.run.status, 0) << h.run.output;
        ASSERT_TRUE(h.dump) << c.script;
        EXPECT_EQ((*h.dump)["frame"].num(), c.frame) << c.script;
        EXPECT_NEAR((*h.dump)["time"].num(), c.time, 1e-5) << c.script;
    }
}

// A window's intro plays for its length; its record says when it ended, and a replay waits
// for that line as the scene waited for the video.
TEST(Record, AVideoPlaysUntilTheScriptEndsIt) {
    TempDir dir;
    const std::string playingDump = (dir.path() / "playing.json").string();
    HeadlessRun h = runHeadless(dir,
                                "video wait\n"
                                "frames 200\n"
                                "dump " +
                                    playingDump +
                                    "\n"
                                    "video end\n"
                                    "frames 200\n",
                                {"--seed", "3"});
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    Json playing = dumpAt(playingDump);
    const std::string start = "Tuto/BoutonCommencer";
    EXPECT_FALSE(objectAt(playing, start)["activeInHierarchy"].boolean())
        << "the start button waits for the video";
    EXPECT_TRUE(objectAt(*h.dump, start)["activeInHierarchy"].boolean());

    TempDir told;
    HeadlessRun without = runHeadless(told, "frames 200\n", {"--seed", "3"});
    ASSERT_TRUE(without.dump);
    EXPECT_TRUE(objectAt(*without.dump, start)["activeInHierarchy"].boolean())
        << "without it, a headless run is told the video played at once";
}

TEST(Record, ARecordsStartSettingsStandForTheCommandLine) {
    TempDir dir;
    HeadlessRun h = runHeadless(dir,
                                "seed 5\nscreen 800x600\nlang FRENCH\nyear 2031\nskip-intro\n"
                                "frames 120\n",
                                {"--size", "1280x720", "--lang", "ENGLISH"});
    ASSERT_EQ(h.run.status, 0) << h.run.output;
    ASSERT_TRUE(h.dump);
    EXPECT_EQ((*h.dump)["screen"][0].num(), 800);
    EXPECT_EQ((*h.dump)["screen"][1].num(), 600);
    bool french = false;
    for (const Json& line : (*h.dump)["log"].arr())
        french = french || line["text"].str() == "FRENCH";
    EXPECT_TRUE(french) << "the system language the scene was told";
    EXPECT_TRUE(objectAt(*h.dump, "Tuto/BoutonCommencer")["activeInHierarchy"].boolean())
        << "no intro: the start screen after its second";
}

// A session with the back key off and the developer's Space on replays alike: the record
// starts with both, and its replay takes the capture and does not quit either.
TEST(Record, NoquitAndDeveloperAreInTheRecordsStart) {
    TempDir session, replay;
    session.write("s.txt", "wait 3\nkey Space\nframes 2\nkey Back\nwait 1\n");
    ProgramRun first =
        run(session, session.path() / "s.txt", {"--skip-intro", "--noquit", "--developer"});
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string record = readAll(session.path() / "record.txt");
    EXPECT_NE(record.find("\nnoquit\n"), std::string::npos) << record;
    EXPECT_NE(record.find("\ndeveloper\n"), std::string::npos) << record;
    ProgramRun second = run(replay, session.path() / "record.txt", {}, false);
    ASSERT_EQ(second.status, 0) << second.output;
    for (const TempDir* dir : {&session, &replay}) {
        const std::string dump = readAll(dir->path() / "dump.json");
        EXPECT_NE(dump.find("Began screenshot: screenshotWithSpace"), std::string::npos);
        EXPECT_EQ(dump.find("Quitter.quit"), std::string::npos);
        EXPECT_NE(dump.find("quitting is off"), std::string::npos);
    }
}

// What is typed goes into a record only as it reached a text field of the app.
TEST(Record, TypingWithNoFieldOpenLeavesNothingInTheRecord) {
    TempDir dir;
    dir.write("s.txt", "type \"secret\"\nframes 2\n");
    ProgramRun r = run(dir, dir.path() / "s.txt", {"--skip-intro"});
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string record = readAll(dir.path() / "record.txt");
    EXPECT_EQ(record.find("secret"), std::string::npos) << record;
    EXPECT_NE(record.find("frames          3"), std::string::npos) << record;
}

} // namespace
} // namespace pavo::test

namespace pavo::test {
namespace {

int linesWith(const std::string& output, const std::string& part) {
    int n = 0;
    for (std::size_t at = output.find(part); at != std::string::npos;
         at = output.find(part, at + 1))
        ++n;
    return n;
}

// A record that cannot be written (a full disk, /dev/full) is said once on stderr, and the
// run, which goes on to its end, ends with status 3; a window stopped by a signal keeps the
// signal's status and says it too.
TEST(Record, ARecordThatCannotBeWrittenIsSaidOnceAndInTheStatus) {
    TempDir dir;
    const std::string script =
        dir.write("s.txt", "skip-intro\nwait 2\npress 0 0\nrelease\nwait 2\n");
    const std::string dump = dir.str() + "/dump.json";
    ProgramRun r = runProgram({"--headless", "--data-dir", dir.str() + "/data", "--script", script,
                               "--record", "/dev/full", "--dump", dump},
                              dir);
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_EQ(linesWith(r.output, "record: cannot write /dev/full: No space left on device"), 1)
        << r.output;
    EXPECT_TRUE(std::filesystem::exists(dump)) << "the run itself went to its end";

    StartedProgram window = startProgram(
        {"--data-dir", dir.str() + "/data2", "--skip-intro", "--record", "/dev/full"}, dir);
    ASSERT_GT(window.pid, 0);
    // The record's first lines go out with the first frame: wait for its line.
    for (int i = 0; i < 6000; ++i) {
        std::ifstream in(window.output);
        std::stringstream s;
        s << in.rdbuf();
        if (s.str().find("record: cannot write") != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(window.pid, SIGTERM);
    ProgramRun w = waitProgram(window);
    EXPECT_EQ(w.status, 128 + SIGTERM) << w.output;
    EXPECT_EQ(linesWith(w.output, "record: cannot write /dev/full"), 1) << w.output;
}

} // namespace
} // namespace pavo::test
