#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

/// A box along the world's axes.
struct WorldBox {
    Vec2 min{}, max{};
    /// Whether the two boxes share more than an edge.
    bool overlaps(const WorldBox& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

/// The shape of an object for the physics world and for the pointer. The shape is kept as
/// convex pieces in the object's local units; it scales with the object's lossy scale and
/// turns with its world rotation. An object with a collider and no Rigidbody is a static
/// body that follows its object.
class Collider : public Component {
public:
    Vec2 offset{};          ///< where the shape's origin sits, object's local units
    bool isTrigger = false; ///< senses overlaps without pushing anything
    /// Whether a press can land on it; off for shapes that only bound an area.
    bool pressable = true;
    /// Only a press area, larger than a thin picture: not in the physics world, and a press
    /// that also lands on another object's own shape goes to that object.
    bool pressArea = false;

    void fields(FieldVisitor& f) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    /// The shape as convex pieces (counter-clockwise, at most 8 points each), offset
    /// included, in local units; empty when the settings give no shape. Rebuilt when a
    /// setting changed; valid until the next change.
    const std::vector<std::vector<Vec2>>& pieces() const;
    /// A number that changes each time the pieces are rebuilt.
    std::uint64_t shapeVersion() const;
    /// Whether a world point lies inside the shape as the object stands now.
    bool containsWorld(Vec2 world) const;
    /// The box along the world's axes around the shape as the object stands now; without
    /// a shape, the object's place alone.
    WorldBox worldBox() const;

protected:
    /// Whether the settings that make the shape changed since the last `makeShape`.
    virtual bool shapeStale() const = 0;
    /// The pieces for the current settings, without the offset; remembers those settings.
    virtual std::vector<std::vector<Vec2>> makeShape() const = 0;

private:
    mutable std::vector<std::vector<Vec2>> pieces_;
    mutable Vec2 builtOffset_{};
    mutable std::uint64_t version_ = 0;
};

/// A collider whose outline is a closed path of points, concave or convex, either winding.
/// A path that cannot make a shape (too few points, no area, crossing itself) is logged
/// as a warning and leaves the collider without a shape; an empty path is simply no shape.
class PolygonCollider : public Collider {
    PAVO_COMPONENT(PolygonCollider)
public:
    std::vector<Vec2> path; ///< the outline, object's local units

    void fields(FieldVisitor& f) override;
    /// Replaces the outline now; returns whether it makes a shape.
    bool setPath(std::vector<Vec2> newPath);

protected:
    bool shapeStale() const override;
    std::vector<std::vector<Vec2>> makeShape() const override;

private:
    mutable std::vector<Vec2> builtPath_;
};

/// A rectangle centred on the offset.
class BoxCollider : public Collider {
    PAVO_COMPONENT(BoxCollider)
public:
    Vec2 size{1, 1}; ///< width and height, object's local units

    void fields(FieldVisitor& f) override;

protected:
    bool shapeStale() const override;
    std::vector<std::vector<Vec2>> makeShape() const override;

private:
    mutable Vec2 builtSize_{};
};

} // namespace pavo
