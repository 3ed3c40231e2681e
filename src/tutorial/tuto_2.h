#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

class _forme;

/// The "tap" screen's hint: each time it shows, it goes over the shape on the sheet nearest
/// the middle of the screen whose turn shows (a turned circle looks the same) and starts
/// its tapping hand, the child "Main", there. With no such shape on the sheet it stays
/// where the scene put it and the hand taps the screen's own example shape, the child
/// "Forme", which shows only then.
class _tuto_2 : public Component {
    PAVO_COMPONENT(_tuto_2)
public:
    /// Where the search starts: a shape must lie nearer the middle than this to be taken.
    static constexpr float kLoin = 10000;

    /// Remembers where the scene put the hint, the place of its own example.
    void awake() override;
    /// Finds the shape, goes there (or to its own example) and starts the hand.
    void onEnable() override;

    /// Whether a quarter turn of the shape changes how it looks.
    static bool seVoitTourner(const _forme& forme);

private:
    /// The shape of the sheet the hint goes over, or none.
    const SceneObject* formeATaper() const;

    Vec3 placeDansLaScene_{}; ///< local position the scene gave the hint
};

} // namespace pavo
