#pragma once

namespace pavo {

/// A component that turns with the interface when the device turns: the orientation manager
/// finds it on the objects its settings name and calls it, so that it needs to know nothing
/// of the floors above it where the main button and the main menu live.
class TourneAvecLEcran {
public:
    virtual ~TourneAvecLEcran() = default;
    /// Turns to `newRotation` degrees over `tweenSpeed` seconds.
    virtual void effectueRotation(int newRotation, float tweenSpeed) = 0;
};

} // namespace pavo
