#pragma once

#include "platform/engine/math.h"

namespace pavo {

class BoxCollider;

/// Smallest side of a child's press area, world units: a fingertip, about 20 mm on a
/// ten-inch tablet showing the drawing area.
inline constexpr float kZoneAuDoigt = 1.7f;
/// Smallest side of what only a parent presses, world units: about 10 mm.
inline constexpr float kZoneAuDoigtAdulte = 0.85f;

/// The neighbours of a press area in a row or a grid of slots: before and after it along
/// its x, below and above it along its y.
struct Voisins {
    bool gauche = false, droite = false, bas = false, haut = false;
};

/// Sizes `zone`, one of a row or a grid of press areas standing `pas` apart (its object's
/// local units), so that it is at least `minimum` across in world units whatever scale its
/// parents give it: never less than `base`, never into a neighbour's slot, and reaching
/// outward on a side without a neighbour for what the slot lacks.
void ajusteAuDoigt(BoxCollider& zone, Vec2 base, Vec2 pas, Voisins voisins,
                   float minimum = kZoneAuDoigt);

} // namespace pavo
