#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

/// An orthographic camera looking along +z from its object. Viewport points run 0..1 with
/// the origin at the bottom left, screen points are pixels with the origin at the bottom
/// left; the z of a viewport or screen point is the depth in front of the camera.
/// The view always holds the whole design area (`designWidth` × 2·`orthographicSize`): a
/// window narrower than the design widens the view's height, a wider one its width.
class Camera : public Component {
    PAVO_COMPONENT(Camera)
public:
    float orthographicSize = 5;    ///< half the design area's height, world units
    float designWidth = 160.f / 9; ///< the design area's width (16:9 of its height), world units
    Color background{1, 1, 1, 1};
    bool main = true; ///< whether the scene's main camera is this one
    /// On a screen taller than wide the view turns a quarter clockwise, as a device held
    /// upright: the design area's long side runs along the screen's long side, the world's
    /// -x pointing up the screen. Viewport points keep to the view, not to the screen.
    bool turnsUpright = false;

    void fields(FieldVisitor& f) override;
    /// Logs a view size it cannot use; the view is then the design's own (see `halfView`).
    void start() override;

    /// Whether the view is turned now: `turnsUpright` on a screen taller than wide.
    bool turned() const;
    /// Width over height of the view: of the screen, or of the screen turned.
    float aspect() const;
    /// Half the view's width and height in world units, for the current screen.
    Vec2 halfView() const;
    Vec3 viewportToWorld(Vec3 v) const;
    Vec3 worldToViewport(Vec3 w) const;
    Vec3 screenToWorld(Vec3 s) const;
    Vec3 worldToScreen(Vec3 w) const;
    Vec3 screenToViewport(Vec3 s) const;
    Vec3 viewportToScreen(Vec3 v) const;
    /// World units per screen pixel (the view keeps square pixels).
    float unitsPerPixel() const;
};

} // namespace pavo
