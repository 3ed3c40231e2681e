#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/input.h"
#include "platform/program/options.h"
#include "platform/program/program.h"
#include "platform/program/session_recorder.h"

namespace pavo {

class Scene;
class SdlRenderer;

/// The record of a window session, when one is asked for: the recorder, and the clock and
/// video player it watches in the scene's place. Without `start`, it does nothing.
class WindowRecord {
public:
    /// Starts the record of `world`'s session; false, with a log line, when it cannot be
    /// written. Before the world starts.
    bool start(const Options& options, World& world);
    /// Before the events of a frame are read.
    void beforeInput(const Keyboard& keyboard) {
        if (recorder_) typedBefore_ = keyboard.text();
    }
    /// Once they are, right before the frame runs.
    void beforeFrame(Scene& scene, float step, const Input& in, const Keyboard& keyboard);
    /// Once it has run.
    void afterFrame() {
        if (recorder_) recorder_->endFrame();
    }
    /// Frames the window skipped because nothing was due in them: frames without input.
    void quietFrames(long n) {
        if (recorder_) recorder_->quietFrames(n);
    }
    /// When the window closes: ends the record; false when a part of it could not be
    /// written (its error line went out then). True without a record.
    bool finish() { return !recorder_ || recorder_->finish(); }

private:
    std::unique_ptr<SessionRecorder> recorder_;
    std::optional<RecordedVideoPlayer> video_;
    std::optional<RecordedCalendar> calendar_;
    std::string typedBefore_;
};

/// What --dump and --screenshot ask of a window, written when it quits: the scene and the
/// picture as the last frame left them.
void writeAtQuit(const Options& options, Scene& scene, SdlRenderer& renderer);

} // namespace pavo
