#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/math.h"

namespace pavo {

/// The input of one frame as the backend saw it: the primary pointer, the keys pressed
/// and the device orientation. Positions are screen pixels, origin bottom-left.
struct Input {
    bool pointerDown = false;          ///< whether the primary button or finger is held
    Vec2 pointer{};                    ///< where the pointer is
    std::set<std::string> keysPressed; ///< "Menu", "Back", "Space" pressed this frame
    /// The device orientation index 0..3, or none when the device lies flat or cannot tell.
    std::optional<int> orientation = 0;

    bool keyPressed(const std::string& key) const { return keysPressed.count(key) != 0; }
    friend bool operator==(const Input&, const Input&) = default;
};

} // namespace pavo
