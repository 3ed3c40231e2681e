#pragma once

#include <memory>
#include <vector>

#include "platform/engine/math.h"

namespace pavo {

class Scene;
class SceneObject;
class Collider;
class Rigidbody;

/// The scene's 2D physics world (gravity 0, -9.81 world units per second squared). Objects
/// with an enabled collider or Rigidbody have one body each: dynamic bodies move their
/// objects, kinematic and static ones (and colliders without a Rigidbody) follow theirs.
/// Which layers collide is a 32 × 32 matrix, all colliding at first. Bodies packed with no
/// room left sleep once they stand still; two dynamic bodies such a pack leaves deep in each
/// other then lie stacked and let each other through, until they lie apart again.
class Physics {
public:
    explicit Physics(Scene& scene);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// Once a frame, after the tweens: objects moved by code carry their bodies along, the
    /// world advances `dt` seconds, and dynamic bodies write their place back.
    void step(float dt);

    /// Every active object with an enabled collider whose shape, where the object stands
    /// now, contains the world point (border included), in creation order. Works before
    /// any step and for colliders without a Rigidbody. The caller picks among them.
    std::vector<SceneObject*> objectsAt(Vec2 world) const;

    /// An object a press at a world point may land on.
    struct PressHit {
        SceneObject* object;
        bool areaOnly; ///< only a press area holds the point, none of the object's own shapes
    };
    /// The objects whose pressable colliders contain the world point, as `objectsAt`.
    std::vector<PressHit> pressHitsAt(Vec2 world) const;

    /// Stops (or, with `ignore` false, restores) contacts between layers a and b, 0..31.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    /// Whether bodies on layers a and b meet; layers outside 0..31 meet every layer.
    bool layersCollide(int a, int b) const;

    /// World units per second squared.
    Vec2 gravity() const;
    void setGravity(Vec2 g);

    /// Whether the shapes of two objects touched at the end of the last step (triggers too).
    bool touching(const SceneObject& a, const SceneObject& b) const;
    /// Whether an object has a body in the world now.
    bool hasBody(const SceneObject& o) const;
    /// How many bodies the world holds now.
    int bodyCount() const;
    /// How many bodies that can move (dynamic, kinematic) are awake: none means nothing
    /// moves until code or a contact wakes one.
    int awakeBodies() const;
    /// How many pairs of shapes touch at the end of the last step.
    int touchingContacts() const;
    /// How many steps advanced the world since it was made: a step in which every body
    /// sleeps and nothing was changed by code leaves the world as it is, and is not counted.
    int worldSteps() const;

    // The components' hooks call these; nothing else needs to.
    /// A collider starts shaping its object's body (onEnable).
    void attach(Collider& c);
    /// A collider stops (onDisable, onDestroy); calling it twice is harmless.
    void detach(Collider& c);
    /// A Rigidbody starts driving its object's body (onEnable).
    void attach(Rigidbody& r);
    /// A Rigidbody stops: a body with colliders left turns static; harmless twice.
    void detach(Rigidbody& r);

    /// The body's velocity, world units per second; zero without a body.
    Vec2 velocity(const SceneObject& o) const;
    void setVelocity(const SceneObject& o, Vec2 v);
    /// Degrees per second, counter-clockwise; zero without a body.
    float angularVelocity(const SceneObject& o) const;
    void setAngularVelocity(const SceneObject& o, float degreesPerSecond);
    /// Adds an impulse at the body's centre of mass (mass × world units per second).
    void addImpulse(const SceneObject& o, Vec2 impulse);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace pavo
