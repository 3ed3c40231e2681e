#pragma once

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// Builds, when the scene starts, the invisible walls on the right, top and bottom of the
/// drawing area (none on the left, where the palette and the trash are): the object's own
/// box gets the area's size, and the three walls are box colliders on a child "Bords" on
/// the sheet shapes' layer 9, so that they stop those shapes; layers 9 and 13 (the area's
/// box) stop meeting.
class _feuilleBords : public Component {
    PAVO_COMPONENT(_feuilleBords)
public:
    float largeur = 23;      ///< width of the drawing area, world units
    float hauteur = 19.6f;   ///< height of the drawing area, world units
    int tailleDesBords = 10; ///< thickness of the walls, world units

    void fields(FieldVisitor& f) override;
    void start() override;
    void onViewChanged() override;

private:
    /// Sizes the area's box and the walls, and places them, for the current view.
    void placeLesBords();

    ObjectRef murs; ///< the child that carries the three walls
};

} // namespace pavo
