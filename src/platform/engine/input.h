#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/engine/math.h"

namespace pavo {

/// The input of one frame as the backend saw it: the primary pointer, the keys pressed
/// and the device orientation. Positions are screen pixels, origin bottom-left.
struct Input {
    bool pointerDown = false;          ///< whether the primary button or finger is held
    Vec2 pointer{};                    ///< where the pointer is
    std::set<std::string> keysPressed; ///< "Menu", "Back", "Space" pressed this frame
    /// How far the wheel turned (or two fingers swiped on a touchpad) this frame, in wheel
    /// notches: above 0 away from the user, fractions from smooth devices.
    float scroll = 0;
    /// The device orientation index 0..3, or none when the device lies flat or cannot tell.
    std::optional<int> orientation = 0;

    bool keyPressed(const std::string& key) const { return keysPressed.count(key) != 0; }
    friend bool operator==(const Input&, const Input&) = default;
};

} // namespace pavo
