#pragma once

#include "platform/engine/component.h"

namespace pavo {

/// The new picture, on "Fenetres": asks for confirmation, then clears the sheet and
/// returns to the drawing.
class _nouveau : public Component {
    PAVO_COMPONENT(_nouveau)
public:
    const OpTable& operations() const override;

    /// The menu's "nouveau": opens the yes/no question and hides everything behind it,
    /// with "Fenetres" as the window.
    void nouveau();
    /// The yes: clears the sheet and the kept sheet in progress, closes through the main button and
    /// ends the tutorial.
    void creer_nouveau();
    /// The main button's close: nothing to put away, the dialog goes by itself.
    void cache();
};

} // namespace pavo
