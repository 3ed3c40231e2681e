#include "platform/engine/scene.h"

#include <algorithm>

#include "platform/engine/audio.h"
#include "platform/engine/camera.h"
#include "platform/engine/log.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/engine/physics.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween.h"

namespace pavo {

Scene::Scene(Platform& platform)
    : platform_(platform), root_(std::make_unique<SceneObject>(*this, "")),
      tweens_(std::make_unique<Tweens>(*this)), physics_(std::make_unique<Physics>(*this)),
      random_(platform.seed) {}

Scene::~Scene() {
    // Components hear onDestroy while the whole scene still stands.
    forEach([](SceneObject& o) {
        for (auto& c : o.components_)
            c->onDestroy();
    });
    root_->children_.clear();
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
    noteChange();
    SceneObject* p = parent ? parent : root_.get();
    p->children_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& o = *p->children_.back();
    o.parent_ = p;
    return o;
}

const std::vector<std::unique_ptr<SceneObject>>& Scene::roots() const {
    return root_->children_;
}

namespace {
SceneObject* findActive(const std::vector<std::unique_ptr<SceneObject>>& list,
                        std::string_view name) {
    for (auto& o : list) {
        if (!o->activeSelf()) continue;
        if (o->name() == name) return o.get();
        if (SceneObject* f = findActive(o->children(), name)) return f;
    }
    return nullptr;
}

// Calls `f` on each object active in the hierarchy, depth first, parents before children,
// until it returns true. The subtree of an inactive object is inactive all through, so it
// is not walked: most of the scene is closed windows. Returns whether `f` stopped the walk.
template <class F> bool untilActive(const std::vector<std::unique_ptr<SceneObject>>& list, F&& f) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        SceneObject& o = *list[i];
        if (o.activeSelf() && (f(o) || untilActive(o.children(), f))) return true;
    }
    return false;
}
} // namespace

SceneObject* Scene::find(std::string_view name) const {
    if (name.find('/') == std::string_view::npos) return findActive(roots(), name);
    SceneObject* o = root_->findChild(name);
    return o && o->activeInHierarchy() ? o : nullptr;
}

void Scene::forEach(const std::function<void(SceneObject&)>& f) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        f(o);
        for (std::size_t i = 0; i < o.children_.size(); ++i)
            walk(*o.children_[i]);
    };
    for (std::size_t i = 0; i < root_->children_.size(); ++i)
        walk(*root_->children_[i]);
}

bool Scene::dispatch(SceneObject& target, std::string_view op, const Value& arg) {
    bool ran = offer(&target, op, arg);
    if (!ran) Log::error("SendMessage " + std::string(op) + " has no receiver on " + target.path());
    return ran;
}

bool Scene::offer(SceneObject* target, std::string_view op, const Value& arg) {
    if (!target) return false;
    // Copy the serials first: an operation may add or remove components.
    std::vector<std::uint64_t> serials;
    for (auto& c : target->components_)
        serials.push_back(c->serial());
    bool ran = false;
    for (std::uint64_t s : serials)
        if (Component* c = Liveness::component(s)) ran = c->call(op, arg) || ran;
    return ran;
}

void Scene::captureAtEndOfFrame(ScreenReader f, std::function<void()> unread) {
    ++capturesQueued_;
    atEndOfFrame([this, f = std::move(f), unread = std::move(unread)] {
        std::vector<unsigned char> rgb;
        int w = 0, h = 0;
        if (!renderer_ || !renderer_->readPixels(rgb, w, h)) {
            Log::warning("capture: no screen to read at the end of frame " +
                         std::to_string(clock_.frameCount));
            if (unread) unread();
            return;
        }
        f(rgb, w, h);
    });
}

bool Scene::renderToTarget(int w, int h, std::vector<unsigned char>& rgb, float aspect) {
    if (!renderer_) {
        Log::warning("render: no renderer to draw into a picture in frame " +
                     std::to_string(clock_.frameCount));
        return false;
    }
    return renderer_->renderToTarget(*this, w, h, rgb, aspect);
}

void Scene::atEndOfFrame(std::function<void()> f) {
    endOfFrame_.push_back(std::move(f));
}

Camera* Scene::mainCamera() const {
    Camera* first = nullptr;
    Camera* found = nullptr;
    untilActive(roots(), [&](SceneObject& o) {
        if (auto* c = o.getComponent<Camera>(); c && c->enabled()) {
            if (c->main) found = c;
            if (!first) first = c;
        }
        return found != nullptr;
    });
    return found ? found : first;
}

SceneObject* Scene::pointerTarget() const {
    return Liveness::object(pointerTarget_);
}

// ---- lifecycle ---------------------------------------------------------------------------

void Scene::onComponentEnabled(Component& c, bool on) {
    if (on) {
        if (!c.awoken_) {
            c.awoken_ = true;
            c.awake();
        }
        if (!c.enabled_ || !c.object_->activeInHierarchy()) return; // awake turned it off
        if (!c.enabledCalled_) {
            c.enabledCalled_ = true;
            c.onEnable();
        }
        if (!c.started_) toStart_.push_back(c.serial());
    } else if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.onDisable();
    }
}

// Wakes every component of an object that just became active, and its active children.
void Scene::wake(SceneObject& o) {
    if (wakeHolds_ > 0) {
        heldWakes_.push_back(o.serial());
        return;
    }
    if (!o.activeInHierarchy()) return;
    std::vector<std::uint64_t> serials;
    for (auto& c : o.components_)
        serials.push_back(c->serial());
    for (std::uint64_t s : serials) {
        Component* c = Liveness::component(s);
        if (!c) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        if (c->enabled_ && o.activeInHierarchy()) onComponentEnabled(*c, true);
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i)
        if (o.children_[i]->active_) wake(*o.children_[i]);
}

void Scene::releaseWake() {
    if (wakeHolds_ == 0 || --wakeHolds_ > 0) return;
    std::vector<std::uint64_t> list;
    list.swap(heldWakes_);
    for (std::uint64_t s : list)
        if (SceneObject* o = Liveness::object(s)) wake(*o);
}

void Scene::startPending() {
    // Components made by a start join the list and start in the same pass.
    for (std::size_t i = 0; i < toStart_.size(); ++i) {
        Component* c = Liveness::component(toStart_[i]);
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
    toStart_.clear();
}

// Serials, not pointers: a hook may add, remove or destroy components.
void Scene::eachRunning(void (Component::*hook)()) {
    std::vector<std::uint64_t> serials;
    untilActive(roots(), [&](SceneObject& o) {
        if (!o.destroyed_)
            for (auto& c : o.components_)
                if (c->enabled_ && c->started_) serials.push_back(c->serial());
        return false;
    });
    for (std::uint64_t s : serials)
        if (Component* c = Liveness::component(s); c && c->isActiveAndEnabled()) (c->*hook)();
}

// The first frame only notes the screen: components place themselves when they start.
bool Scene::viewChanged() {
    const int w = screenWidth(), h = screenHeight();
    const bool changed = viewWidth_ > 0 && (w != viewWidth_ || h != viewHeight_);
    viewWidth_ = w;
    viewHeight_ = h;
    return changed;
}

SceneObject* Scene::pressTargetAt(Vec2 world) const {
    SceneObject* best = nullptr;
    bool bestArea = true;
    for (const Physics::PressHit& h : physics_->pressHitsAt(world)) {
        bool nearer = !best || h.object->position().z < best->position().z;
        if (!best || (bestArea && !h.areaOnly) || (h.areaOnly == bestArea && nearer)) {
            best = h.object;
            bestArea = h.areaOnly;
        }
    }
    return best;
}

// The pointer goes to the collider that got the press: nearest to the camera wins.
void Scene::routePointer() {
    bool wasDown = previousInput_.pointerDown, down = input_.pointerDown;
    auto each = [&](SceneObject* o, void (Component::*hook)()) {
        if (!o) return;
        std::vector<std::uint64_t> serials;
        for (auto& c : o->components_)
            serials.push_back(c->serial());
        for (std::uint64_t s : serials)
            if (Component* c = Liveness::component(s); c && c->isActiveAndEnabled()) (c->*hook)();
    };
    if (down && !wasDown) {
        pointerTarget_ = 0;
        Camera* cam = mainCamera();
        if (!cam) return;
        Vec3 w = cam->screenToWorld({input_.pointer.x, input_.pointer.y, 0});
        SceneObject* best = pressTargetAt(w.xy());
        pointerTarget_ = best ? best->serial() : 0;
        each(best, &Component::onPointerDown);
    } else if (down && wasDown) {
        each(pointerTarget(), &Component::onPointerDrag);
    } else if (!down && wasDown) {
        SceneObject* t = pointerTarget();
        pointerTarget_ = 0;
        each(t, &Component::onPointerUp);
    }
}

void Scene::destroyLater(SceneObject& o) {
    toDestroy_.push_back(o.serial());
}

void Scene::removeLater(Component& c) {
    toRemove_.push_back(c.serial());
}

void Scene::destroyNow(SceneObject& o) {
    std::function<void(SceneObject&)> hear = [&](SceneObject& x) {
        for (auto& ch : x.children_)
            hear(*ch);
        for (auto& c : x.components_) {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->onDisable();
            }
            c->onDestroy();
        }
    };
    hear(o);
    std::erase_if(o.parent_->children_, [&](auto& c) { return c.get() == &o; });
}

void Scene::flushDestroyed() {
    for (std::uint64_t s : toRemove_) {
        Component* c = Liveness::component(s);
        if (!c) continue;
        if (c->enabledCalled_) c->onDisable();
        c->onDestroy();
        std::erase_if(c->object_->components_, [&](auto& k) { return k.get() == c; });
    }
    toRemove_.clear();
    // A destroy asked for during onDestroy waits for the next frame.
    std::vector<std::uint64_t> list;
    list.swap(toDestroy_);
    for (std::uint64_t s : list)
        if (SceneObject* o = Liveness::object(s)) destroyNow(*o);
}

// ---- frames with nothing to do ----------------------------------------------------------

bool Scene::anyNeedsFrames() const {
    return untilActive(roots(), [](const SceneObject& o) {
        if (o.destroyed_) return false;
        return std::any_of(o.components_.begin(), o.components_.end(),
                           [](auto& c) { return c->enabled_ && c->started_ && c->needsFrames(); });
    });
}

// Whatever goes on changing from frame to frame without saying so: a cell of an animation
// changes no transform, so what drives it counts here.
bool Scene::changing() const {
    return input_.pointerDown || !toStart_.empty() || !toDestroy_.empty() || !toRemove_.empty() ||
           !heldWakes_.empty() || physics_->awakeBodies() > 0 || anyNeedsFrames();
}

// Work waiting for the end of a frame needs one run, and tweens need their frames even
// when nothing they drive can be seen; neither changes the picture by itself.
bool Scene::busy() const {
    return changing() || !endOfFrame_.empty() || tweens_->running() > 0;
}

// A tween marks the frame when what it drives may show (a tint changes no transform); the
// about button's star turning while the button waits out of view leaves the picture as it
// was, so such a frame runs without being drawn.
void Scene::advanceTweens(float dt) {
    const bool before = changed_;
    if (tweens_->advance(dt))
        noteChange();
    else
        changed_ = before; // what moved lies out of view: nothing on the screen changed
}

double Scene::secondsUntilDue() const {
    if (changed_ || lastChanged_ || busy()) return 0;
    return std::max(0.0, scheduler_.nextDue() - clock_.time);
}

long Scene::skipQuietFrames(long n, float dt) {
    if (n <= 0 || secondsUntilDue() <= 0) return 0;
    const double next = scheduler_.nextDue();
    long skipped = 0;
    // The frame that reaches the call's time must really run, as it would have.
    while (skipped < n && clock_.time + double(dt) < next - Clock::kResolution) {
        clock_.time += dt;
        ++clock_.frameCount;
        ++skipped;
    }
    return skipped;
}

void Scene::renderIfWanted(Renderer* renderer) {
    screenRead_ = capturesQueued_ > 0;
    if (renderer && (drawEveryFrame_ || screenRead_ || changed_ || changing()))
        renderer->render(*this);
    // What the end-of-frame work changes belongs to the next frame's picture.
    lastChanged_ = changed_;
    changed_ = false;
}

// ---- the frame -----------------------------------------------------------------------------

void Scene::frame(float dt, const Input& input, Renderer* renderer) {
    clock_.deltaTime = dt;
    clock_.time += dt;
    renderer_ = renderer;
    Log::setFrame(clock_.frameCount);
    if (platform_.audio) platform_.audio->startFrame(clock_.frameCount, clock_.time);

    previousInput_ = input_; // 1. input
    input_ = input;
    if (input_ != previousInput_) noteChange();
    if (MainThreadQueue* back = platform_.services.mainThread)
        if (back->runPosted() > 0) noteChange(); // (what device services handed back)
    startPending();                              // (components made since the last frame)
    if (viewChanged()) eachRunning(&Component::onViewChanged); // (a new screen size)
    routePointer();                                            // 2. pointer events
    eachRunning(&Component::update);                           // 3. update
    if (scheduler_.runDue(clock_.time) > 0) noteChange();      // 4. due delayed calls
    advanceTweens(dt);                                         // 5. tweens and their completions
    physics_->step(dt);                                        // 6. physics
    flushDestroyed();                                          // 7. deferred destroys
    renderIfWanted(renderer);                                  // 8. render
    std::vector<std::function<void()>> work;                   // 9. end-of-frame work (captures)
    work.swap(endOfFrame_);
    capturesQueued_ = 0; // captures asked for now read the next frame
    for (auto& f : work)
        f();
    renderer_ = nullptr;
    ++clock_.frameCount;
}

} // namespace pavo
