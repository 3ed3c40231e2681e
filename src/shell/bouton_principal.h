#pragma once

#include "platform/component.h"

namespace pavo {

/// The main button "Bouton_principal": the hat that switches between drawing and the main
/// menu. Here, its turning with the interface.
class _boutonPrincipal : public Component {
    PAVO_COMPONENT(_boutonPrincipal)
public:
    /// Rest rotation about the screen axis, degrees; set at each change of orientation.
    int baseRotation = 0;

    void fields(FieldVisitor& f) override;

    /// Makes `newRotation` (degrees) the rest rotation and turns the button there over
    /// `tweenSpeed` seconds, whatever the menu's state: an open menu's half turn is dropped.
    void effectueRotation(int newRotation, float tweenSpeed);
};

} // namespace pavo
