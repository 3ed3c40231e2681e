/*
 * Feeds made-up input to a SessionRecorder frame by frame and compares the text it writes with the
 * lines expected. The Recording fixture opens a record in a temporary folder; tests pass Input
 * through beginFrame() and endFrame(), then read the file back while the recorder is still open.
 * Some also hand the text to parseScript(), so the written form has to stay readable as a script.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/desktop/recording_services.h"
#include "platform/engine/scene.h"
#include "platform/headless/script.h"
#include "platform/program/session_recorder.h"
#include "support/temp_dir.h"

namespace pavo {
namespace {

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Drops blank lines and lines beginning with '#', so notes in a record do not shift the indexes
// the tests use.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] != '#') out.push_back(l);
    return out;
}

// An empty scene on a 1280 × 720 screen; the recorder writes into a record of its own folder.
struct Recording {
    // Members are built in this order and destroyed in reverse: file needs dir, scene needs
    // platform, and the recorder goes first, before the folder it writes in.
    test::TempDir dir;
    Platform platform;
    Scene scene{platform};
    std::filesystem::path file = dir.path() / "record.txt";
    std::unique_ptr<SessionRecorder> recorder;

    explicit Recording(RecordStart start = {3, 1280, 720, "FRENCH", 2031, true, true, false})
        : recorder(SessionRecorder::open(file.string(), start)) {}
    /// One frame of `input` through the recorder (the scene itself need not run).
    void frame(const Input& input, float step = 1 / 60.f) {
        recorder->beginFrame(scene, step, input);
        recorder->endFrame();
    }
    std::vector<std::string> lines() const { return linesOf(readAll(file)); }
};

TEST(SessionRecorder, StartsWithWhatAReplayNeedsToStartAlike) {
    Recording r;
    ASSERT_TRUE(r.recorder);
    EXPECT_EQ(r.lines(), (std::vector<std::string>{"seed 3", "screen 1280x720", "lang FRENCH",
                                                   "year 2031", "skip-intro", "video wait"}));
}

TEST(SessionRecorder, WritesEachChangeInTheFrameItReachedTheScene) {
    Recording r;
    Input in;
    r.frame(in); // nothing yet
    in.pointerDown = true;
    in.pointer = {100.5f, 200.25f};
    r.frame(in);
    in.pointer = {333, 77};
    r.frame(in);
    in.pointer = {901, 650};
    in.pointerDown = false;
    r.frame(in);
    in.keysPressed = {"Menu"};
    in.orientation = std::nullopt;
    r.frame(in);
    // Keys belong to the frame they are in; left set, "Menu" would be pressed again in the next
    // three frames instead of letting them form one idle run.
    in.keysPressed.clear();
    for (int i = 0; i < 3; ++i)
        r.frame(in);
    r.frame(in, 0.02f);
    const std::vector<std::string> l = r.lines();
    // Six start lines, then nine more: two steps, one idle frame, four input frames, the run of
    // three, and the last idle frame after the step became 0.02.
    ASSERT_EQ(l.size(), 15u) << readAll(r.file);
    const std::vector<std::string> tail(l.begin() + 6, l.end());
    // Nine significant digits are enough to read back the identical float, which matters for a
    // step that is added up over many frames.
    EXPECT_EQ(tail[0], "step 0.0166666675");
    EXPECT_EQ(tail[1], "frames          1");
    EXPECT_EQ(tail[2], "press 100.5 200.25 px");
    EXPECT_EQ(tail[3], "move 333 77 px");
    EXPECT_EQ(tail[4], "move 901 650 px; release") << "a release where it went up";
    EXPECT_EQ(tail[5], "key Menu; orient flat");
    EXPECT_EQ(tail[6], "frames          3") << "frames without change make one line";
    EXPECT_EQ(tail[7], "step 0.0199999996");

    // Read back, each pointer command puts the pointer on the very screen point of its frame.
    auto parsed = parseScript(readAll(r.file));
    auto* cmds = std::get_if<std::vector<ScriptCommand>>(&parsed);
    ASSERT_NE(cmds, nullptr) << std::get<std::string>(parsed);
    const Vec2 expected[] = {{100.5f, 200.25f}, {333, 77}, {901, 650}};
    int n = 0;
    for (const ScriptCommand& c : *cmds)
        if (c.kind == ScriptCommand::Press || c.kind == ScriptCommand::Move) {
            ASSERT_LT(n, 3);
            EXPECT_TRUE(c.pixels) << c.source;
            EXPECT_EQ(c.x, expected[n].x) << c.source;
            EXPECT_EQ(c.y, expected[n].y) << c.source;
            ++n;
        }
    EXPECT_EQ(n, 3);
}

TEST(SessionRecorder, TypedTextIsWrittenAsTheDeletesAndTypingThatMadeIt) {
    struct Case {
        const char* before;
        const char* after;
        const char* line;
    };
    // The shared beginning is kept and the rest rewritten: "Zoé" and "Zoa" share "Zo", so one
    // erase is followed by typing "a". Erases count characters, not bytes, since é takes two bytes
    // in UTF-8 but goes with one erase. Quotes and backslashes are escaped, and equal texts leave
    // a plain idle frame.
    const Case cases[] = {
        {"", "Zoé", "type \"Zoé\""},         {"Zoé", "Zo", "erase"},
        {"Zoé", "Zoa", "erase; type \"a\""}, {"ab", "ab\"\\", "type \"\\\"\\\\\""},
        {"ab", "ab", "frames          1"},
    };
    for (const Case& c : cases) {
        Recording r;
        r.recorder->typed(c.before, c.after);
        r.frame(Input{});
        EXPECT_EQ(r.lines().back(), c.line) << c.before << " → " << c.after;
    }
}

TEST(SessionRecorder, NotesTheClockAndTheVideoAsTheSceneSawThem) {
    Recording r;
    ServiceLog log;
    RecordingVideoPlayer player(log);
    player.waitForEnd();
    FixedCalendar calendar(2031);
    RecordedVideoPlayer video(player, *r.recorder);
    RecordedCalendar clock(calendar, *r.recorder);
    Input in;

    // The services are asked between beginFrame() and endFrame(), so their answers land in that
    // frame's line. A video that starts and goes on playing adds nothing; here only the clock
    // reading is written.
    r.recorder->beginFrame(r.scene, 1 / 60.f, in);
    EXPECT_TRUE(video.play("intro"));
    EXPECT_TRUE(video.playing());
    EXPECT_EQ(clock.now(), (LocalTime{2031, 3, 15, 14, 5, 9, 0}));
    r.recorder->endFrame();
    r.recorder->beginFrame(r.scene, 1 / 60.f, in);
    player.end();
    EXPECT_FALSE(video.playing());
    EXPECT_FALSE(video.playing()) << "seen twice, written once";
    r.recorder->endFrame();
    r.recorder->beginFrame(r.scene, 1 / 60.f, in);
    player.refuseNext();
    EXPECT_FALSE(video.play("intro"));
    r.recorder->endFrame();
    r.recorder->beginFrame(r.scene, 1 / 60.f, in);
    EXPECT_TRUE(video.play("intro"));
    video.stop();
    EXPECT_FALSE(video.playing()) << "a video stopped has not ended by itself";
    r.recorder->endFrame();

    const std::vector<std::string> l = r.lines();
    ASSERT_EQ(l.size(), 11u) << readAll(r.file);
    EXPECT_EQ(l[7], "clock 2031-03-15T14:05:09.00");
    EXPECT_EQ(l[8], "video end");
    EXPECT_EQ(l[9], "video refuse");
    EXPECT_EQ(l[10], "frames          1");
}

// A program killed leaves its record as the last frame left it: every frame run is in the
// file already, with nothing waiting in the program.
TEST(SessionRecorder, TheFileHoldsEveryFrameRunWhileTheRecorderStillWrites) {
    Recording r;
    Input in;
    long total = 0;
    for (int round = 0; round < 3; ++round) {
        in.pointerDown = !in.pointerDown;
        in.pointer = {float(10 + round), 20};
        for (int i = 0; i < 25; ++i)
            r.frame(in);
        total += 25;
        auto parsed = parseScript(readAll(r.file));
        auto* cmds = std::get_if<std::vector<ScriptCommand>>(&parsed);
        ASSERT_NE(cmds, nullptr) << std::get<std::string>(parsed);
        long frames = 0;
        // An idle run counts all its frames, an input counts one unless it is joined to another in
        // the same frame. Round 1 opens with a move joined by a release, two commands but one
        // frame, and 24 idle frames bring it to 25.
        for (const ScriptCommand& c : *cmds)
            frames += c.kind == ScriptCommand::Frames ? c.count : c.isInput() && !c.joined;
        EXPECT_EQ(frames, total) << "after round " << round;
    }
}

TEST(SessionRecorder, ARecordThatCannotBeWrittenIsNone) {
    test::TempDir dir;
    // The folders in this path do not exist. open() reports the failure with a null pointer, so a
    // caller has to test the result before using it.
    EXPECT_EQ(SessionRecorder::open((dir.path() / "no" / "such" / "r.txt").string(), {}), nullptr);
}

} // namespace
} // namespace pavo
