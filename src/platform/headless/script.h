#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/local_time.h"
#include "platform/engine/value.h"

namespace pavo {

/// One command of a headless script. Input commands change the input, then run one frame,
/// unless joined to the next one on their line; settings change what the frames after them
/// do; start settings come before the first frame and set up the run.
struct ScriptCommand {
    enum Kind {
        // input
        Press,
        Move,
        Release,
        Key,
        Wheel,
        Orient,
        Size,
        Call,
        Activate,
        Type,
        Erase,
        Clock,
        VideoEnd,
        VideoRefuse,
        // no input
        Frames,
        Wait,
        Dump,
        Shot,
        Step,
        Store,
        // start settings
        Seed,
        Screen,
        Lang,
        Year,
        SkipIntro,
        VideoWait,
        Smooth,
        NoQuit,
        Developer
    };
    Kind kind;
    int line = 0;        ///< its line number in the script, from 1
    bool joined = false; ///< input joined with the next command of its line: no frame between
    float x = 0, y = 0;  ///< press, move: a world point, or a screen point; wheel: notches in y
    bool pixels = false; ///< press, move: x and y are screen pixels (origin bottom-left)
    std::string text;    ///< key name; call's and activate's object; typed text; file;
                         ///< store: "full" or "free"
    std::string op;      ///< call: the operation
    Value arg;           ///< call: the argument, if any
    long count = 0;      ///< frames: N; wait: S seconds as frames (S × 60, rounded up); at
                         ///< most kMaxFrames
    std::optional<int> orientation; ///< orient: 0..3, none for "flat"
    int width = 0, height = 0;      ///< size, screen: the screen, pixels
    double seconds = 0;             ///< step: the time step of the frames that follow
    long number = 0;                ///< seed, year
    LocalTime time;                 ///< clock: what the device's clock reads next
    std::string source;             ///< the command as written, without its comment

    /// Whether it changes the input and runs a frame (or joins the next command's).
    bool isInput() const { return kind <= VideoRefuse; }
    /// Whether it sets up the run, before any frame.
    bool isStartSetting() const { return kind >= Seed; }
};

/// The commands of a script, or one line naming the script line that cannot be read.
std::variant<std::vector<ScriptCommand>, std::string> parseScript(std::string_view text);

} // namespace pavo
