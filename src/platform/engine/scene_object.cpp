/*
 * Keeps the object tree with its transforms, active state and components. Local values are what is
 * stored; world values are worked out by walking up `parent_`, and the setters of world position
 * and rotation convert to local values and pass through the local setters, which mark cached
 * matrices stale and tell the scene of a change. Switching the active flag or the parent first
 * records whether the object was active in the hierarchy, so that `propagateActive` acts only when
 * that has really changed. Waking, removal and destruction are handed to the scene.
 */
#include "platform/engine/scene_object.h"

#include <algorithm>

#include "platform/engine/scene.h"

namespace pavo {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), serial_(Liveness::add(this)), name_(std::move(name)) {}

// Children go before this object's own components, and the serial is withdrawn last, so it stays
// registered while both are torn down.
SceneObject::~SceneObject() {
    children_.clear();
    components_.clear();
    Liveness::remove(serial_);
}

std::string SceneObject::path() const {
    if (!parent()) return name_;
    std::string p = parent_->path();
    return p.empty() ? name_ : p + "/" + name_;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active == active_) return;
    scene_.noteChange();
    bool was = activeInHierarchy();
    active_ = active;
    propagateActive(was);
}

// Tells the components of this subtree that they start or stop getting frames.
void SceneObject::propagateActive(bool wasActive) {
    bool now = activeInHierarchy();
    if (now == wasActive) return;
    if (now) {
        scene_.wake(*this);
        return;
    }
    for (auto& c : components_)
        if (c->enabled()) scene_.onComponentEnabled(*c, false);
    // A child with its own flag set was active until now, hence `true`; one switched off itself
    // had already stopped, and its subtree is left alone.
    for (auto& ch : children_)
        if (ch->active_) ch->propagateActive(true);
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    SceneObject* newParent = parent ? parent : scene_.root_.get();
    if (newParent == parent_ || !parent_) return;
    for (SceneObject* p = newParent; p; p = p->parent_)
        if (p == this) return; // never under one's own subtree
    // World values must be read before the move: once `parent_` changes, the same local values
    // mean another place.
    Vec3 world = position();
    float rot = rotation();
    Vec3 lossy = lossyScale();
    bool was = activeInHierarchy();
    auto& from = parent_->children_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& c) { return c.get() == this; });
    // Ownership is taken out before the erase, which would otherwise delete this object in the
    // middle of its own method.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    markDirty();
    scene_.noteChange();
    if (keepWorld) {
        // A world scale of 6 under a parent scaled by 2 is stored as 3; on an axis where the
        // parent's scale is 0 the world value is stored undivided.
        Vec3 ps = parent_->lossyScale();
        setLocalScale({ps.x ? lossy.x / ps.x : lossy.x, ps.y ? lossy.y / ps.y : lossy.y,
                       ps.z ? lossy.z / ps.z : lossy.z});
        setRotation(rot);
        setPosition(world);
    }
    propagateActive(was);
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& ch : children_) {
        if (ch->name_ != head) continue;
        if (slash == std::string_view::npos) return ch.get();
        // Siblings may share a name: when the first "A" has no "B", the search for "A/B" goes on
        // to the next "A".
        if (SceneObject* found = ch->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::size_t SceneObject::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return i;
    return 0;
}

// A transform set to what it already is changes nothing: a window with nothing else to
// do may then sleep.
void SceneObject::markDirty() {
    // A stale object must have stale descendants, since each cached matrix includes its parent's;
    // `worldMatrix` then rebuilds from the nearest fresh ancestor down.
    dirty_ = true;
    for (auto& ch : children_)
        ch->markDirty();
}

void SceneObject::setLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    markDirty();
    scene_.noteChange();
}

void SceneObject::setLocalEulerAngles(Vec3 e) {
    if (e == localEuler_) return;
    localEuler_ = e;
    markDirty();
    scene_.noteChange();
}

void SceneObject::setLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    markDirty();
    scene_.noteChange();
}

const Affine& SceneObject::worldMatrix() const {
    if (dirty_) {
        Affine local =
            Affine::trs(localPosition_.xy(), localEuler_.z, {localScale_.x, localScale_.y});
        world_ = parent_ ? parent_->worldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

// Depth does not scale with the parents: it only orders pictures.
Vec3 SceneObject::position() const {
    const Affine& m = worldMatrix();
    float z = localPosition_.z;
    for (const SceneObject* p = parent_; p; p = p->parent_)
        z += p->localPosition_.z;
    return {m.tx, m.ty, z};
}

void SceneObject::setPosition(Vec3 world) {
    if (!parent_) return setLocalPosition(world);
    Vec2 local = parent_->inverseTransformPoint(world.xy());
    // Depth is a plain sum, so it is converted by subtraction: world z 5 under a parent at z 3 is
    // stored as 2.
    setLocalPosition({local.x, local.y, world.z - parent_->position().z});
}

float SceneObject::rotation() const {
    float r = localEuler_.z;
    for (const SceneObject* p = parent_; p; p = p->parent_)
        r += p->localEuler_.z;
    return r;
}

void SceneObject::setRotation(float worldDegrees) {
    float parentRot = parent_ ? parent_->rotation() : 0.f;
    // Under a parent turned by 30 degrees, a world angle of 50 is stored as 20; the x and y angles
    // stay.
    setLocalEulerAngles({localEuler_.x, localEuler_.y, worldDegrees - parentRot});
}

Vec3 SceneObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const SceneObject* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

Component* SceneObject::addComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set before the scene can wake the component.
    raw->object_ = this;
    components_.push_back(std::move(c));
    scene_.noteChange();
    if (activeInHierarchy()) scene_.wake(*this);
    return raw;
}

Component* SceneObject::getComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (typeName == c->typeName()) return c.get();
    return nullptr;
}

void SceneObject::removeComponent(Component* c) {
    scene_.noteChange();
    for (auto& k : components_)
        if (k.get() == c) scene_.removeLater(*c);
}

void SceneObject::destroy() {
    if (destroyed_) return;
    // Set before queuing, so a repeated call returns early and the object is queued once.
    destroyed_ = true;
    scene_.noteChange();
    scene_.destroyLater(*this);
}

} // namespace pavo
