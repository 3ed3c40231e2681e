#pragma once

#include "platform/engine/component.h"

namespace pavo {

/// Gives its object one small nudge toward 10° about the screen axis when it starts.
class _tourne : public Component {
    PAVO_COMPONENT(_tourne)
public:
    /// Target of the single rotate-update step, degrees.
    static constexpr float kCible = 10.f;

    /// One rotate-update step of the object toward kCible, at the facility's defaults.
    void start() override;
};

} // namespace pavo
