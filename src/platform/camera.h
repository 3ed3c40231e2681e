#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace pavo {

/// An orthographic camera looking along +z from its object. Viewport points run 0..1 with
/// the origin at the bottom left, screen points are pixels with the origin at the bottom
/// left; the z of a viewport or screen point is the depth in front of the camera.
class Camera : public Component {
    PAVO_COMPONENT(Camera)
public:
    float orthographicSize = 5; ///< half the view's height, world units
    Color background{1, 1, 1, 1};
    bool main = true; ///< whether the scene's main camera is this one

    void fields(FieldVisitor& f) override;

    /// Width over height of the screen.
    float aspect() const;
    Vec3 viewportToWorld(Vec3 v) const;
    Vec3 worldToViewport(Vec3 w) const;
    Vec3 screenToWorld(Vec3 s) const;
    Vec3 worldToScreen(Vec3 w) const;
    Vec3 screenToViewport(Vec3 s) const;
    Vec3 viewportToScreen(Vec3 v) const;
    /// World units per screen pixel.
    float unitsPerPixel() const;
};

} // namespace pavo
