#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/easing.h"
#include "platform/engine/math.h"
#include "platform/engine/refs.h"
#include "platform/engine/value.h"

namespace pavo {

class Camera;
class Scene;
class SceneObject;

/// A component whose colour a colour tween drives (sprites, text labels). Colour tweens
/// find it on an object by dynamic_cast over the object's components.
class Tintable {
public:
    virtual ~Tintable() = default;
    /// The current colour and alpha, components 0..1.
    virtual Color tint() const = 0;
    /// Sets the colour and alpha; called by a colour tween once per frame while it runs,
    /// so it must not start or stop tweens itself.
    virtual void setTint(Color c) = 0;
};

/// A target on some axes: the axes left unset keep whatever value they have.
/// `{.y = -1}` moves only y; `Axes::of(v)` targets all three.
struct Axes {
    std::optional<float> x{}, y{}, z{};
    /// All three axes of `v`.
    static Axes of(Vec3 v) { return {v.x, v.y, v.z}; }
    /// x and y, leaving z (the depth, or the scale's z) alone.
    static Axes xy(float x, float y) { return {x, y, {}}; }
};

/// A colour target on some channels: `{.a = 0}` fades out and keeps the hue.
struct Channels {
    std::optional<float> r{}, g{}, b{}, a{};
    /// All four channels of `c`.
    static Channels of(Color c) { return {c.r, c.g, c.b, c.a}; }
};

/// The frame a move or a turn is expressed in. Scale is always local.
enum class Space { World, Local };

/// What a tween does at the end of its duration: stop (and send its completion), start
/// over from its start value, or run back to its start value and forth again.
enum class LoopKind { None, Loop, PingPong };

/// What a tween drives; `Tweens::stop` can pick one.
enum class TweenKind { Move, Scale, Rotate, Color, ShakePosition, ShakeRotation };

/// The settings of one tween; give only what differs, by name:
/// `{.duration = 0.2f, .delay = d, .onComplete = "detruit"}`.
struct TweenParams {
    float duration = 1;             ///< seconds; 0 jumps to the target at the first step
    float delay = 0;                ///< seconds before it starts, again before each repeat
    Ease ease = Ease::OutExpo;      ///< the curve; shakes ignore it and decay linearly
    Space space = Space::World;     ///< for moves, turns and shakes; scale ignores it
    LoopKind loop = LoopKind::None; ///< a looping tween never completes
    std::string onComplete{};       ///< operation dispatched once at the end; empty: none
    ObjectRef completeTarget{};     ///< receives `onComplete`; unset: the tweened object
    Value completeArg{};            ///< argument of `onComplete`: none, a number or a string
    bool includeChildren = true;    ///< colour tweens: also tint every descendant
};

/// The scene's tweens: timed animations of position, scale, rotation and colour. The
/// scene advances them once per frame, after the updates and the due delayed calls.
///
/// A tween captures its start value at its first step (after its delay), so a tween made
/// now starts from wherever the object stands when it begins to run. When it begins it
/// takes over: the older tweens of the same kind on the same object that drive any of the
/// same axes end at once, without completion, whether they run or still wait for their
/// delay; a newer one is never ended by an older one. So what must happen whatever becomes
/// of an animation does not belong in a completion. Tweens that run side by side are
/// applied in creation order. A tween dies with its object (nothing sent); it keeps running while
/// its object is inactive. Completions are dispatched by name after every tween has stepped; tweens
/// made by a completion start the next frame.
class Tweens {
public:
    /// Made by the scene and destroyed with it.
    explicit Tweens(Scene& scene);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// Moves `o` to `to` (world units) in `p.space`, world by default.
    void moveTo(SceneObject& o, Axes to, const TweenParams& p = {});
    /// Puts `o` at `from` at once and moves it back to where it stands now.
    void moveFrom(SceneObject& o, Axes from, const TweenParams& p = {});
    /// Scales `o` to the local scale `to`.
    void scaleTo(SceneObject& o, Axes to, const TweenParams& p = {});
    /// Sets the local scale to `from` at once and scales back to the scale it has now.
    void scaleFrom(SceneObject& o, Axes from, const TweenParams& p = {});
    /// Turns `o` about the screen axis to `zDegrees`, the short way round.
    void rotateTo(SceneObject& o, float zDegrees, const TweenParams& p = {});
    /// Turns `o` to the euler angles `to`, degrees; only z turns the picture.
    void rotateTo(SceneObject& o, Axes to, const TweenParams& p = {});
    /// Turns `o` to `zDegrees` at once and back to its rotation now.
    void rotateFrom(SceneObject& o, float zDegrees, const TweenParams& p = {});
    /// Turns `o` to the euler angles `from` at once and back to its angles now.
    void rotateFrom(SceneObject& o, Axes from, const TweenParams& p = {});
    /// Tints every Tintable of `o` (and of its descendants unless `p.includeChildren` is
    /// off) to `to`; only `o`'s own tween sends the completion.
    void colorTo(SceneObject& o, Channels to, const TweenParams& p = {});
    /// Sets the given channels at once and fades each Tintable back to its colour now.
    void colorFrom(SceneObject& o, Channels from, const TweenParams& p = {});
    /// Shakes the position by a random offset up to `amplitude` (world units per axis; 0:
    /// that axis stays still) that shrinks to nothing, ending exactly at the start.
    void shakePosition(SceneObject& o, Vec3 amplitude, const TweenParams& p = {});
    /// Shakes the rotation about the screen axis by up to `zDegrees`, ending exactly at
    /// the start angle.
    void shakeRotation(SceneObject& o, float zDegrees, const TweenParams& p = {});

    /// Ends the tweens of `o` at once, without completion: all of them or those of `kind`,
    /// and those of its descendants too when `includeChildren` is set.
    void stop(SceneObject& o, std::optional<TweenKind> kind = {}, bool includeChildren = false);
    /// How many tweens of `o` are running or waiting for their delay.
    std::size_t count(const SceneObject& o) const;
    /// How many tweens of any object are running or waiting for their delay.
    std::size_t running() const;

    /// One frame's step of the world rotation of `o` toward `targetZDegrees`: it covers the
    /// fraction (frame time / `time`) of the remaining angle, the short way round. Called
    /// each frame, it eases the object there and settles.
    void rotateUpdate(SceneObject& o, float targetZDegrees, float time = 1);

    /// Steps every tween by `dt` seconds, then sends the completions; the scene calls it
    /// once per frame. Returns whether the picture may have changed: a tween drove what may
    /// show in the main camera's view (before or after its step), or a completion was sent.
    /// Tweens of what lies wholly out of view, or is inactive, change nothing on the screen.
    bool advance(float dt);

private:
    using Four = std::array<float, 4>;
    using Goal = std::array<std::optional<float>, 4>;
    struct Completion {
        std::uint64_t target;
        std::string op;
        Value arg;
    };
    /// What one tween drives: the object's transform (component 0) or one Tintable.
    struct Part {
        std::uint64_t component = 0;
        Four start{};
        Goal goal{};
    };
    struct Tween {
        TweenKind kind;
        ObjectRef object;
        TweenParams params;
        Goal goal;               ///< the driven axes; for a shake, the amplitudes
        std::vector<Part> parts; ///< filled when it begins ("from" tweens: at creation)
        bool notifies = true;    ///< false for the children of a colour tween
        double clock = 0;        ///< seconds into the current cycle, its delay included
        bool started = false;
        bool reversed = false; ///< on the way back of a ping-pong
        bool dead = false;
    };

    Tween& add(TweenKind kind, SceneObject& o, Goal goal, const TweenParams& p);
    void addFrom(TweenKind kind, SceneObject& o, Goal from, const TweenParams& p);
    void addColor(SceneObject& o, Goal goal, const TweenParams& p, bool from, bool notifies);
    void step(Tween& t, double dt, std::vector<Completion>& done);
    void begin(Tween& t, SceneObject& o);
    void takeOver(const Tween& t);
    void apply(Tween& t, SceneObject& o, double fraction);
    float value(const Tween& t, float start, float goal, double fraction);
    void finish(Tween& t, std::vector<Completion>& done);
    /// Whether the tween's object is alive and may show in `camera`'s view now.
    bool showing(const Tween& t, const Camera* camera) const;

    Scene& scene_;
    std::vector<Tween> tweens_; ///< in creation order
};

} // namespace pavo
