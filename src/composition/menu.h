#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/refs.h"

namespace pavo {

/// The frame "Menu" that holds the palette: it slides left while a shape is dragged on the
/// sheet, bringing in the trash "Poubelle", and back when the shape is released.
class _menu : public Component {
    PAVO_COMPONENT(_menu)
public:
    Vec3 startPosition{};                ///< rest world position, set when the frame starts
    float temps_de_la_transition = 0.2f; ///< seconds of each slide
    float decalage_transition = 2;       ///< world units of the slide and of the trash's drop
    bool menuCacher = false;             ///< the palette is slid away
    ObjectRef poubelle;                  ///< "Poubelle", found when the frame starts

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    void start() override;
    /// The frame keeps to the screen's bottom-left corner: its rest place follows the view.
    void onViewChanged() override;

    /// Slides the palette away and brings the trash in after `delay` seconds; ignored
    /// while already away.
    void cacheMenu(float delay);
    /// Slides the palette back after `delay` seconds and sends the trash down.
    void ouvreMenu(float delay);
    /// Turns the trash to `newRotation` degrees over `tweenSpeed` seconds.
    void effectueRotation(int newRotation, float tweenSpeed);
    /// Slides the palette the other way.
    void toogleMenu();
};

} // namespace pavo
