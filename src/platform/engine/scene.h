#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/input.h"
#include "platform/engine/platform.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/value.h"

namespace pavo {

class Tweens;
class Physics;
class Camera;
class Renderer;

/// The running scene: the object tree, the clock, delayed calls, tweens, physics and the
/// pointer, driven one frame at a time by `frame`.
class Scene {
public:
    explicit Scene(Platform& platform);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// Makes an empty active object under `parent` (null: the root). Its components wake
    /// when added.
    SceneObject& create(std::string name, SceneObject* parent = nullptr);
    /// The top-level objects, in creation order.
    const std::vector<std::unique_ptr<SceneObject>>& roots() const;
    /// The active object of that name anywhere in the scene, or a "A/B" path from the root;
    /// null when there is none, as for an inactive one.
    SceneObject* find(std::string_view name) const;
    /// The first component of type T on the active object `name` (as `find`), or null when
    /// there is no such object or it has none.
    template <class T> T* componentOn(std::string_view name) const {
        return componentOf<T>(find(name));
    }
    /// Calls `f` on every object, depth first, parents before children, inactive ones too.
    void forEach(const std::function<void(SceneObject&)>& f) const;

    /// Runs `op` on every component of `target` that has it; when none has it, writes an
    /// error line to the log. Returns whether any ran.
    bool dispatch(SceneObject& target, std::string_view op, const Value& arg = {});
    /// Runs `op` as `dispatch` does, for a call the target may not take: a null target or
    /// one without the operation runs nothing and logs nothing. Returns whether any ran.
    bool offer(SceneObject* target, std::string_view op, const Value& arg = {});

    /// Runs one frame of `dt` seconds: the whole frame order, see scene.cpp.
    void frame(float dt, const Input& input, Renderer* renderer = nullptr);
    /// Runs `f` once at the end of the current frame, after rendering (captures).
    void atEndOfFrame(std::function<void()> f);
    /// What receives a screen read: RGB, 3 bytes a pixel, top row first, and its size.
    using ScreenReader = std::function<void(const std::vector<unsigned char>& rgb, int w, int h)>;
    /// At the end of the current frame, reads the screen as drawn and hands it to `f`; a frame run
    /// without a renderer, or a screen that cannot be read, logs one line and `f` is not called:
    /// `unread` is called instead, when given.
    void captureAtEndOfFrame(ScreenReader f, std::function<void()> unread = {});
    /// Draws the scene as it stands now into an off-screen picture of `w` × `h` pixels
    /// through the frame's renderer and reads it back (RGB, top row first), leaving the
    /// screen's frame alone; `aspect` is the view's width over height for this picture
    /// only (0: the screen's). Only during a frame; false, with a log line, without a
    /// renderer or when the picture cannot be made.
    bool renderToTarget(int w, int h, std::vector<unsigned char>& rgb, float aspect = 0);

    /// Whether a capture will read the screen at the end of the frame being run, so that
    /// the renderer must keep this frame readable. Meaningful during `frame` only.
    bool screenWillBeRead() const { return screenRead_; }

    /// What changes the picture from outside the scene (an event read, a window shown
    /// again) marks the frame being run, or the next one; objects that move, appear,
    /// turn on or off mark it themselves.
    void noteChange() { changed_ = true; }
    /// Whether every frame is drawn (headless runs, the default) or only frames that
    /// changed something or that a capture reads (a window, which then sleeps).
    void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    /// Seconds of the clock from now until the next frame has anything to do: 0 while the
    /// last frame changed something, or anything moves or counts frames (a tween, an
    /// awake body, a held pointer, a component that needs frames, work waiting to start,
    /// be destroyed or run at the end of a frame); else until the next delayed call;
    /// infinity when nothing at all is coming.
    double secondsUntilDue() const;
    /// Moves the clock on by up to `n` frames of `dt` seconds without running them, as a
    /// window that slept catches up, and stops before the frame in which a delayed call
    /// falls due. Only while `secondsUntilDue()` is above 0: those frames would have
    /// done nothing. Returns how many frames it skipped.
    long skipQuietFrames(long n, float dt);

    const Clock& clock() const { return clock_; }
    const Input& input() const { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return *tweens_; }
    Physics& physics() { return *physics_; }
    Platform& platform() const { return platform_; }
    Resources& resources() const { return *platform_.resources; }
    Prefs& prefs() const { return *platform_.prefs; }
    Audio& audio() const { return *platform_.audio; }
    const DeviceServices& services() const { return platform_.services; }
    std::mt19937& random() { return random_; }
    /// The screen in pixels.
    int screenWidth() const { return platform_.screenWidth; }
    int screenHeight() const { return platform_.screenHeight; }
    /// While held, new components and activated objects wait to wake until the last
    /// release, so that a whole tree is built (fields set, references resolved) first.
    void holdWake() { ++wakeHolds_; }
    void releaseWake();

    /// The main camera, or null.
    Camera* mainCamera() const;
    /// The object that the held pointer went down on, or null.
    SceneObject* pointerTarget() const;
    /// The object a press at the world point would go to now, or null: an object's own
    /// shape beats a mere press area, then the one nearest the camera wins.
    SceneObject* pressTargetAt(Vec2 world) const;

private:
    friend class SceneObject;
    friend class Component;
    void wake(SceneObject& o);
    void startPending();
    /// Runs `hook` on every started, enabled component of an active object.
    void eachRunning(void (Component::*hook)());
    bool viewChanged();
    bool anyNeedsFrames() const;
    bool changing() const;
    bool busy() const;
    void advanceTweens(float dt);
    void renderIfWanted(Renderer* renderer);
    void routePointer();
    void flushDestroyed();
    void onComponentEnabled(Component& c, bool on);
    void destroyLater(SceneObject& o);
    void removeLater(Component& c);
    void destroyNow(SceneObject& o);

    Platform& platform_;
    std::unique_ptr<SceneObject> root_;
    Clock clock_;
    Input input_;
    Input previousInput_;
    Scheduler scheduler_;
    std::unique_ptr<Tweens> tweens_;
    std::unique_ptr<Physics> physics_;
    std::mt19937 random_;
    std::vector<std::uint64_t> toStart_;
    std::vector<std::uint64_t> toDestroy_;
    std::vector<std::uint64_t> toRemove_;
    std::vector<std::function<void()>> endOfFrame_;
    Renderer* renderer_ = nullptr; ///< the renderer of the frame being run, or null
    std::uint64_t pointerTarget_ = 0;
    int wakeHolds_ = 0;
    int capturesQueued_ = 0; ///< screen reads waiting in `endOfFrame_`
    bool screenRead_ = false;
    bool drawEveryFrame_ = true;
    bool changed_ = true;     ///< something changed in the frame being run (or for the next)
    bool lastChanged_ = true; ///< the last frame run changed something
    int viewWidth_ = 0, viewHeight_ = 0; ///< the screen of the last frame, pixels
    std::vector<std::uint64_t> heldWakes_;
};

} // namespace pavo
