#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math.h"

namespace pavo {

/// A quarter turn reduced by the symmetry of a shape's kind.
struct RotationReduite {
    int rotation = 0;                ///< reduced turn, 0..3 counter-clockwise quarter turns
    bool symetrieHorizontal = false; ///< the drawing is shown flipped left to right
};

/// A recognition key with what its building decided.
struct CleDessin {
    std::string nom;                 ///< e.g. "Demirond-Jaune-Haut-Grand-1"
    int rotation = 0;                ///< the reduced turn written in the key, 0..3
    bool symetrieHorizontal = false; ///< the drawing (and its bonus container) is mirrored
};

/// Where a shape lies relative to the horizon for one screen orientation.
struct PlaceHorizon {
    std::string pos = "Bas"; ///< "Haut" (strictly more than 0.6 above the line) or "Bas"
    bool connue = false;     ///< the orientation name is one of the four; else nothing moves
    float z = 0; ///< new world z (1 + coordinate along the screen's up); valid when connue
};

/// Reduces `r` (0..3, already relative to the screen's up) by the symmetry of kind `forme`
/// ("Rond", "Rectangle", …); `pos` ("Haut"/"Bas") matters for the curve only. An unknown
/// kind is kept as it is, never mirrored.
RotationReduite reduitRotation(std::string_view forme, int r, std::string_view pos);

/// Builds the key of a shape of kind `forme` at its own quarter turn `rotation`, lying at
/// `pos` ("Haut"/"Bas"), on a screen at orientation number `rotationEcran` (0..3): the turn
/// relative to the screen is (rotation + rotationEcran) mod 4, then reduced.
CleDessin construitCle(std::string_view forme, int rotation, std::string_view pos,
                       int rotationEcran);

/// Decides "Haut"/"Bas" and the new depth for a shape at world point `p` with horizon point
/// `horizon`, by orientation name ("LandscapeLeft", "PortraitUpsideDown", "LandscapeRight",
/// "Portrait"); any other name (empty before the first turn) leaves "Bas" and connue false.
PlaceHorizon placeParRapportALHorizon(std::string_view orientation, Vec2 p, Vec2 horizon);

} // namespace pavo
