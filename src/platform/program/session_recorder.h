#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/input.h"
#include "platform/engine/local_time.h"
#include "platform/engine/services.h"

namespace pavo {

class Scene;

/// The exit status of a run whose record could not be written whole (a full disk): the run
/// itself went on to its end.
inline constexpr int kRecordNotWritten = 3;

/// What a replay must start with to start as the session did.
struct RecordStart {
    std::uint32_t seed = 0;
    int width = 0, height = 0; ///< the screen, pixels
    std::string language;      ///< the system language the scene was told
    int year = 0;              ///< the current year the scene was told
    bool skipIntro = false;
    bool videoWaits = false; ///< whether a video plays until its end, as in a window
    bool smooth = false;     ///< whether pictures are scaled smoothly, as in a window
    bool noQuit = false;     ///< --noquit: the back key does not quit
    bool developer = false;  ///< --developer: Space takes the developer's capture
};

/// Writes a session, as it runs, as a headless script that plays it again: the start, then
/// one line for each frame whose input changed (the changes joined by ';'), a `frames N`
/// line for the frames between, and a `step` line whenever the time step changes. Each
/// frame is handed to the system as it ends, so a crash of the program loses nothing that
/// reached the scene; once a second it is also pushed to the disk.
///
/// A record holds what reached the scene and nothing else: no path of the machine, and of
/// what was typed only what went into a text field of the app.
class SessionRecorder {
public:
    /// Starts a record at `path`; none, with a log line, when it cannot be written.
    static std::unique_ptr<SessionRecorder> open(const std::string& path, const RecordStart& start);
    /// Ends the record as `finish` does.
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    /// Right before the scene runs a frame of `step` seconds with `input`: takes what changed
    /// since the last frame, the screen's size included. The pointer is written in pixels.
    void beginFrame(Scene& scene, float step, const Input& input);
    /// A command for the coming frame that the input does not show (a script's `call`).
    void note(std::string command);
    /// Text typed for the coming frame: the keyboard's text before and after the input was
    /// read, written as the deletes and the typing that lead from one to the other.
    void typed(const std::string& before, const std::string& after);
    /// During the frame: the device's clock was read and gave `reading`.
    void clockRead(const LocalTime& reading);
    /// During the frame: the video playing was seen to have ended.
    void videoEnded();
    /// During the frame: a video could not be played.
    void videoRefused();
    /// Right after the frame: writes it.
    void endFrame();
    /// `n` frames that ran with the input unchanged, on the current step (a window skips
    /// frames in which nothing was due; a replay runs them).
    void quietFrames(long n);
    /// Writes what is left, pushes it to the disk and closes the file (later calls do
    /// nothing); false when any part of the record could not be written (a full disk).
    /// The first failure is logged as an error, once, as it happens.
    bool finish();

private:
    SessionRecorder(std::FILE* file, std::string path, const RecordStart& start);
    void writeStart(const RecordStart& start);
    void pointerParts(const Input& input);
    void writeLine(const std::string& line);
    void writeIdle(long frames = 1);
    void syncEverySecond();
    /// Notes the outcome of a write: the first failure is logged.
    void check(bool written);

    std::FILE* file_;
    std::string path_;    ///< for the log line only; never written into the record
    bool failed_ = false; ///< a part of the record could not be written
    float step_ = 0;
    int width_ = 0, height_ = 0;
    Input last_;                      ///< the input of the last frame
    std::vector<std::string> notes_;  ///< script commands noted for the coming frame
    std::vector<std::string> parts_;  ///< what changed in the coming frame
    std::vector<std::string> device_; ///< what the devices did during the frame
    std::string stepLine_;            ///< a `step` line due before the coming frame
    long idle_ = 0;                   ///< frames without change in the last `frames` line
    long idleAt_ = 0;                 ///< where that line starts in the file
    std::chrono::steady_clock::time_point synced_;
};

/// The scene's video player, watched for a record: forwards everything to the device's and
/// notes a video refused and a video seen to end.
class RecordedVideoPlayer : public VideoPlayer {
public:
    /// Both must outlive it.
    RecordedVideoPlayer(VideoPlayer& player, SessionRecorder& recorder)
        : player_(player), recorder_(recorder) {}
    bool play(const std::string& path) override;
    bool playing() const override;
    void stop() override;

private:
    VideoPlayer& player_;
    SessionRecorder& recorder_;
    mutable bool watching_ = false; ///< a video plays whose end has not been seen yet
};

/// The scene's calendar, watched for a record: every reading of the clock is noted.
class RecordedCalendar : public Calendar {
public:
    /// Both must outlive it.
    RecordedCalendar(Calendar& calendar, SessionRecorder& recorder)
        : calendar_(calendar), recorder_(recorder) {}
    int year() const override { return calendar_.year(); }
    LocalTime now() const override;

private:
    Calendar& calendar_;
    SessionRecorder& recorder_;
};

/// `t` as `--now` and the script's `clock` read it: "YYYY-MM-DDTHH:MM:SS.ff".
std::string localTimeText(const LocalTime& t);

} // namespace pavo
