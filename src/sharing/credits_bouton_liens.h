#pragma once

#include "platform/engine/component.h"

namespace pavo {

/// A credits control of the about window that does nothing: its start and its pointer
/// release are answered with nothing, so a press on it is simply swallowed.
class _credits_bouton_liens : public Component {
    PAVO_COMPONENT(_credits_bouton_liens)
public:
    /// Nothing to prepare.
    void start() override {}
    /// A press on the credits does nothing.
    void onPointerUp() override {}
};

} // namespace pavo
