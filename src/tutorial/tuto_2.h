#pragma once

#include "platform/component.h"

namespace pavo {

/// The "tap" screen's hint: each time it shows, it goes over the shape on the sheet nearest
/// the middle of the screen (circles left out: a turned circle looks the same) and starts
/// its tapping hand, the child "Main", there.
class _tuto_2 : public Component {
    PAVO_COMPONENT(_tuto_2)
public:
    /// Where the hint goes when the sheet holds no shape it can show: out of sight.
    static constexpr float kLoin = 10000;

    /// Finds the shape, goes there and starts the hand.
    void onEnable() override;
};

} // namespace pavo
