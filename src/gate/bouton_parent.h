#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

/// A button of the about window meant for a parent only: released, it asks the parental
/// gate first (unless it was passed in this run), and once the gate is open it dispatches
/// `fonction` to `cible`, as a generic button would.
class _boutonParent : public Component {
    PAVO_COMPONENT(_boutonParent)
public:
    ObjectRef cible;      ///< receives `fonction`; set by the scene
    std::string fonction; ///< the operation; set by the scene

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    void onPointerUp() override;
    /// Asks the gate when it is closed; once it is open, dispatches `fonction`. The gate
    /// dispatches it back when it is passed.
    void action();
};

} // namespace pavo
