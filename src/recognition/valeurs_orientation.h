#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

/// The orientation values that drawings read: how the device is held and where the horizon
/// lies. The orientation manager, on the floor above, holds them and keeps them current;
/// recognition reads them here without knowing the manager.
class ValeursOrientation : public Component {
public:
    /// No orientation accepted yet: `orientationInt` reads this until the first change.
    static constexpr int kAucuneOrientation = 9999;

    /// Current orientation number 0..3; kAucuneOrientation until the first change.
    int orientationInt = kAucuneOrientation;
    /// Current orientation name; empty until the first change.
    std::string orientation;
    /// The world point the main camera sees at the horizon's viewport position, depth 20;
    /// recomputed at every change (world units).
    Vec2 positionHorizon{};
};

} // namespace pavo
