#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/value.h"

namespace pavo {

/// One line of a headless script. Input commands change the input, then run one frame.
struct ScriptCommand {
    enum Kind {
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
        Frames,
        Wait,
        Dump,
        Shot
    };
    Kind kind;
    int line = 0;                   ///< its line number in the script, from 1
    float x = 0, y = 0;             ///< press, move: a world point; wheel: notches in y
    std::string text;               ///< key name; call's and activate's object; typed text; file
    std::string op;                 ///< call: the operation
    Value arg;                      ///< call: the argument, if any
    long count = 0;                 ///< frames: N; wait: S seconds as frames (S × 60, rounded up)
    std::optional<int> orientation; ///< orient: 0..3, none for "flat"
    int width = 0, height = 0;      ///< size: the new screen, pixels
};

/// The commands of a script, or one line naming the script line that cannot be read.
std::variant<std::vector<ScriptCommand>, std::string> parseScript(std::string_view text);

} // namespace pavo
