#pragma once

#include "platform/engine/component.h"

namespace pavo {

/// A guard that may stand over the open window, as the parental gate does: while it shows,
/// a press on the main button closes it alone and the window stays open. The gate stands on
/// a floor above the shell and takes this role, so the main button needs to know only it.
class GardeDesFenetres : public Component {
public:
    /// Whether the guard is on screen.
    virtual bool estAffichee() const = 0;
    /// Takes the guard away and brings the window under it back.
    virtual void cache() = 0;
};

} // namespace pavo
