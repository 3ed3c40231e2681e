#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/refs.h"

namespace pavo {

/// The dropping hand: it carries its shape, the child "Forme", down onto the shadow beside
/// it (the sibling "Ombre"), lets go, lifts off while the shape stays on the shadow, rests,
/// and starts again with the shape back in its fingers.
class _tuto_depose_main : public Component {
    PAVO_COMPONENT(_tuto_depose_main)
public:
    float tweenTime = 1.3f;  ///< seconds of the carry down
    float tweenDelay = 0.1f; ///< seconds before the carry
    float tempsLevee = 0.4f; ///< seconds of the lift off the dropped shape
    Vec2 levee{1.2f, 1.2f};  ///< where the hand lifts to from the shape, local units
    float repos = 1;         ///< seconds between the lift and the next carry
    Vec3 startPosition{};    ///< local place the scene gave the hand, the shape in it

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Remembers where the scene put the hand and its shape.
    void awake() override;
    /// Starts again from the top each time its screen shows.
    void onEnable() override;
    /// Nobody sees it while its screen is hidden: it stops, and keeps no window awake.
    void onDisable() override;

    /// The shape back in the fingers, the hand at its place, then the carry.
    void init();
    /// The carry down onto the shadow.
    void move();
    /// Lets go: the shape stays where it lies and the hand lifts off it, up and aside, so
    /// that the shape shows whole.
    void lache();
    /// The rest after the lift: `init` again `repos` seconds later.
    void arreteUnTemps();

private:
    ObjectRef forme_;        ///< the shape carried, child "Forme" while carried
    Vec3 formeDansLaMain_{}; ///< its local place in the hand
    Vec2 arrivee_{};         ///< the shadow's local place: where the hand lets go
};

} // namespace pavo
