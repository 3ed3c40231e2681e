#pragma once

#include "platform/component.h"

namespace pavo {

/// The main menu "Menu_principal": the column of menu buttons, its children. Here, their
/// turning with the interface.
class _menuPrincipal : public Component {
    PAVO_COMPONENT(_menuPrincipal)
public:
    /// Turns every child of the menu to `newRotation` degrees over `tweenSpeed` seconds.
    void effectueRotation(int newRotation, float tweenSpeed);
};

} // namespace pavo
