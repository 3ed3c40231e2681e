#include "platform/engine/tween.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "platform/engine/clock.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/visibility.h"

namespace pavo {

namespace {

using Four = std::array<float, 4>;
using Goal = std::array<std::optional<float>, 4>;

// Frames of 1/60 s summed in floating point must end a 1 s tween on its 60th frame, not
// a frame late for a rounding error.
constexpr double kEpsilon = Clock::kResolution;

Goal goalOf(const Axes& a) {
    return {a.x, a.y, a.z, std::nullopt};
}
Goal goalOf(const Channels& c) {
    return {c.r, c.g, c.b, c.a};
}

std::optional<float> amplitude(float a) {
    return a != 0 ? std::optional<float>(a) : std::nullopt;
}

bool isShake(TweenKind k) {
    return k == TweenKind::ShakePosition || k == TweenKind::ShakeRotation;
}

bool overlaps(const Goal& a, const Goal& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] && b[i]) return true;
    return false;
}

// The short way round from a to b; exactly half a turn goes counter-clockwise.
float angleLerp(float a, float b, float e) {
    float d = std::fmod(b - a, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return a + d * e;
}

// Drawn from the generator's raw output, not a distribution, so that every standard
// library gives the same shake for the same seed.
float signedUnit(std::mt19937& r) {
    return float(double(r()) / double(std::mt19937::max()) * 2.0 - 1.0);
}

Four four(Vec3 v) {
    return {v.x, v.y, v.z, 0};
}
Vec3 vec3(const Four& f) {
    return {f[0], f[1], f[2]};
}

Four readPose(const SceneObject& o, TweenKind k, Space s) {
    switch (k) {
    case TweenKind::Move:
    case TweenKind::ShakePosition:
        return four(s == Space::World ? o.position() : o.localPosition());
    case TweenKind::Scale:
        return four(o.localScale());
    default:
        break;
    }
    Vec3 e = o.localEulerAngles();
    if (s == Space::World) e.z = o.rotation();
    return four(e);
}

void writePose(SceneObject& o, TweenKind k, Space s, const Four& v) {
    switch (k) {
    case TweenKind::Move:
    case TweenKind::ShakePosition:
        return s == Space::World ? o.setPosition(vec3(v)) : o.setLocalPosition(vec3(v));
    case TweenKind::Scale:
        return o.setLocalScale(vec3(v));
    default:
        break;
    }
    Vec3 e = vec3(v);
    // A world angle is the local one plus the parents' turn.
    if (s == Space::World) e.z -= o.rotation() - o.localEulerAngles().z;
    o.setLocalEulerAngles(e);
}

Tintable* tintable(std::uint64_t component) {
    return dynamic_cast<Tintable*>(Liveness::component(component));
}

Four readTint(const Tintable& t) {
    Color c = t.tint();
    return {c.r, c.g, c.b, c.a};
}

std::vector<std::uint64_t> tintablesOf(const SceneObject& o) {
    std::vector<std::uint64_t> found;
    for (auto& c : o.components())
        if (dynamic_cast<Tintable*>(c.get())) found.push_back(c->serial());
    return found;
}

void forDescendants(SceneObject& o, const std::function<void(SceneObject&)>& f) {
    for (auto& ch : o.children()) {
        f(*ch);
        forDescendants(*ch, f);
    }
}

} // namespace

Tweens::Tweens(Scene& scene) : scene_(scene) {}

Tweens::~Tweens() = default;

// ---- making tweens -------------------------------------------------------------------------

Tweens::Tween& Tweens::add(TweenKind kind, SceneObject& o, Goal goal, const TweenParams& p) {
    Tween t{kind, ObjectRef(&o), p, goal, {}};
    t.params.duration = std::max(0.f, p.duration);
    t.params.delay = std::max(0.f, p.delay);
    tweens_.push_back(std::move(t));
    return tweens_.back();
}

// Jumps to `from` now; the tween then runs back to the values the object had.
void Tweens::addFrom(TweenKind kind, SceneObject& o, Goal from, const TweenParams& p) {
    Four now = readPose(o, kind, p.space), jumped = now;
    Goal back{};
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i]) {
            back[i] = now[i];
            jumped[i] = *from[i];
        }
    writePose(o, kind, p.space, jumped);
    add(kind, o, from, p).parts.push_back({0, {}, back});
}

void Tweens::addColor(SceneObject& o, Goal goal, const TweenParams& p, bool from, bool notifies) {
    Tween& t = add(TweenKind::Color, o, goal, p);
    t.notifies = notifies;
    if (!from) return;
    for (std::uint64_t c : tintablesOf(o)) {
        Tintable* ti = tintable(c);
        Four now = readTint(*ti), jumped = now;
        Goal back{};
        for (std::size_t i = 0; i < goal.size(); ++i)
            if (goal[i]) {
                back[i] = now[i];
                jumped[i] = *goal[i];
            }
        ti->setTint({jumped[0], jumped[1], jumped[2], jumped[3]});
        t.parts.push_back({c, {}, back});
    }
}

void Tweens::moveTo(SceneObject& o, Axes to, const TweenParams& p) {
    add(TweenKind::Move, o, goalOf(to), p);
}

void Tweens::moveFrom(SceneObject& o, Axes from, const TweenParams& p) {
    addFrom(TweenKind::Move, o, goalOf(from), p);
}

void Tweens::scaleTo(SceneObject& o, Axes to, const TweenParams& p) {
    add(TweenKind::Scale, o, goalOf(to), p);
}

void Tweens::scaleFrom(SceneObject& o, Axes from, const TweenParams& p) {
    addFrom(TweenKind::Scale, o, goalOf(from), p);
}

void Tweens::rotateTo(SceneObject& o, float zDegrees, const TweenParams& p) {
    rotateTo(o, Axes{.z = zDegrees}, p);
}

void Tweens::rotateTo(SceneObject& o, Axes to, const TweenParams& p) {
    add(TweenKind::Rotate, o, goalOf(to), p);
}

void Tweens::rotateFrom(SceneObject& o, float zDegrees, const TweenParams& p) {
    rotateFrom(o, Axes{.z = zDegrees}, p);
}

void Tweens::rotateFrom(SceneObject& o, Axes from, const TweenParams& p) {
    addFrom(TweenKind::Rotate, o, goalOf(from), p);
}

void Tweens::colorTo(SceneObject& o, Channels to, const TweenParams& p) {
    addColor(o, goalOf(to), p, false, true);
    if (!p.includeChildren) return;
    forDescendants(o, [&](SceneObject& d) {
        if (!tintablesOf(d).empty()) addColor(d, goalOf(to), p, false, false);
    });
}

void Tweens::colorFrom(SceneObject& o, Channels from, const TweenParams& p) {
    addColor(o, goalOf(from), p, true, true);
    if (!p.includeChildren) return;
    forDescendants(o, [&](SceneObject& d) {
        if (!tintablesOf(d).empty()) addColor(d, goalOf(from), p, true, false);
    });
}

void Tweens::shakePosition(SceneObject& o, Vec3 a, const TweenParams& p) {
    add(TweenKind::ShakePosition, o, {amplitude(a.x), amplitude(a.y), amplitude(a.z), {}}, p);
}

void Tweens::shakeRotation(SceneObject& o, float zDegrees, const TweenParams& p) {
    add(TweenKind::ShakeRotation, o, {std::nullopt, std::nullopt, amplitude(zDegrees), {}}, p);
}

// ---- stopping and asking -------------------------------------------------------------------

void Tweens::stop(SceneObject& o, std::optional<TweenKind> kind, bool includeChildren) {
    for (Tween& t : tweens_)
        if (t.object.serial() == o.serial() && (!kind || t.kind == *kind)) t.dead = true;
    if (!includeChildren) return;
    for (auto& ch : o.children())
        stop(*ch, kind, true);
}

std::size_t Tweens::count(const SceneObject& o) const {
    return std::size_t(std::count_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) {
        return !t.dead && t.object.serial() == o.serial();
    }));
}

void Tweens::rotateUpdate(SceneObject& o, float targetZDegrees, float time) {
    float dt = scene_.clock().deltaTime;
    float f = time > 0 ? std::clamp(dt / time, 0.f, 1.f) : 1.f;
    o.setRotation(angleLerp(o.rotation(), targetZDegrees, f));
}

// ---- running -------------------------------------------------------------------------------

std::size_t Tweens::running() const {
    return std::size_t(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.dead; }));
}

bool Tweens::advance(float dt) {
    std::vector<Completion> done;
    const Camera* camera = tweens_.empty() ? nullptr : scene_.mainCamera();
    bool seen = false;
    // Completions run after this loop, so nothing is added to the list while it is walked.
    for (Tween& t : tweens_) {
        if (t.dead) continue;
        // Whether what it drives may show before its step, or after it: a picture that
        // leaves the view must be drawn gone, one that comes in drawn there.
        seen = seen || showing(t, camera);
        step(t, dt, done);
        seen = seen || showing(t, camera);
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
    for (const Completion& c : done) {
        SceneObject* target = Liveness::object(c.target);
        if (target && !target->destroyed()) scene_.dispatch(*target, c.op, c.arg);
    }
    return seen || !done.empty();
}

bool Tweens::showing(const Tween& t, const Camera* camera) const {
    const SceneObject* o = t.object.get();
    return o && !o->destroyed() && mayShow(*o, camera);
}

void Tweens::step(Tween& t, double dt, std::vector<Completion>& done) {
    SceneObject* o = t.object.get();
    if (!o || o->destroyed()) {
        t.dead = true;
        return;
    }
    const double delay = t.params.delay, duration = t.params.duration;
    t.clock += dt;
    while (true) {
        if (t.clock < delay) {
            // A repeat waits at the start of its next cycle.
            if (t.started) apply(t, *o, 0);
            return;
        }
        if (!t.started) begin(t, *o);
        double run = t.clock - delay;
        if (run < duration - kEpsilon) return apply(t, *o, run / duration);
        apply(t, *o, 1);
        if (t.params.loop == LoopKind::None) return finish(t, done);
        if (t.params.loop == LoopKind::PingPong) t.reversed = !t.reversed;
        // A loop of no length sits at its end rather than spin.
        if (delay + duration <= kEpsilon) return;
        t.clock -= delay + duration;
    }
}

// The first step: capture where everything starts from.
void Tweens::begin(Tween& t, SceneObject& o) {
    t.started = true;
    takeOver(t);
    if (t.kind != TweenKind::Color) {
        if (t.parts.empty()) t.parts.push_back({0, {}, t.goal});
        t.parts.front().start = readPose(o, t.kind, t.params.space);
        return;
    }
    if (t.parts.empty())
        for (std::uint64_t c : tintablesOf(o))
            t.parts.push_back({c, {}, t.goal});
    std::erase_if(t.parts, [](const Part& p) { return !tintable(p.component); });
    for (Part& p : t.parts)
        p.start = readTint(*tintable(p.component));
}

// The order tweens were made in is the order of intent: a tween that begins ends the older
// ones it would fight, also those still waiting for their delay, and never a newer one.
// Otherwise an older tween with a delay, beginning last, would undo the newer one.
void Tweens::takeOver(const Tween& t) {
    for (Tween& other : tweens_) {
        if (&other == &t) return; // the list is in creation order: the rest are newer
        if (other.dead) continue;
        if (other.object.serial() == t.object.serial() && other.kind == t.kind &&
            overlaps(other.goal, t.goal))
            other.dead = true;
    }
}

// Writes the values at `fraction` of the current cycle; the axes the tween does not drive
// are read back as they are, so tweens of other axes run alongside.
void Tweens::apply(Tween& t, SceneObject& o, double fraction) {
    for (const Part& p : t.parts) {
        Tintable* ti = p.component ? tintable(p.component) : nullptr;
        if (p.component && !ti) continue;
        Four now = ti ? readTint(*ti) : readPose(o, t.kind, t.params.space);
        for (std::size_t i = 0; i < now.size(); ++i)
            if (p.goal[i]) now[i] = value(t, p.start[i], *p.goal[i], fraction);
        if (ti)
            ti->setTint({now[0], now[1], now[2], now[3]});
        else
            writePose(o, t.kind, t.params.space, now);
    }
}

float Tweens::value(const Tween& t, float start, float goal, double fraction) {
    if (isShake(t.kind)) {
        if (fraction <= 0 || fraction >= 1) return start;
        return start + goal * float(1 - fraction) * signedUnit(scene_.random());
    }
    // The way back of a ping-pong replays the way out backwards.
    double f = t.reversed ? 1 - fraction : fraction;
    if (f <= 0) return start;
    if (f >= 1) return goal;
    float e = ease(t.params.ease, float(f));
    return t.kind == TweenKind::Rotate ? angleLerp(start, goal, e) : lerp(start, goal, e);
}

void Tweens::finish(Tween& t, std::vector<Completion>& done) {
    t.dead = true;
    if (!t.notifies || t.params.onComplete.empty()) return;
    // An unset target means the tweened object; a target that has died gets nothing.
    const ObjectRef& to = t.params.completeTarget.serial() ? t.params.completeTarget : t.object;
    done.push_back({to.serial(), t.params.onComplete, t.params.completeArg});
}

} // namespace pavo
