#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

/// Keeps its object at a place of the main camera's view: a viewport point (0..1, origin
/// at the bottom left) moved by a world offset. Placed when it starts, each time it is
/// shown (a hidden object misses the changes of the screen) and whenever the screen changes
/// size; the object's z and everything tweens do to its children stay.
class ViewAnchor : public Component {
    PAVO_COMPONENT(ViewAnchor)
public:
    Vec2 anchor{0, 0}; ///< the viewport point: (0, 0) bottom left, (1, 0.5) middle right
    Vec2 offset{0, 0}; ///< world units from that point
    /// Placed in the parent's frame as though the parent were at scale 1 and unturned: the
    /// place is right when the parent rests, and a scale tween of the parent draws the
    /// object in towards it and out again (a viewfinder's corners).
    bool unscaledInParent = false;

    void fields(FieldVisitor& f) override;
    void start() override;
    void onEnable() override;
    void onViewChanged() override;
    /// Puts the object at its place for the current view.
    void place();
};

/// Scales its object so that its sprite covers the whole view, keeping the picture's
/// proportions (what overflows one side is cut), when it starts, each time it is shown and
/// whenever the screen changes size. For the paper and the covers that must leave no bare
/// band.
class FillView : public Component {
    PAVO_COMPONENT(FillView)
public:
    void start() override;
    void onEnable() override;
    void onViewChanged() override;
    /// Scales the object for the current view.
    void fill();
};

} // namespace pavo
