/*
 * Connects a component to its scene: it registers the component with Liveness for its lifetime,
 * passes changes of the enabled flag on, and hands delayed calls to the scene's scheduler. The
 * scene is reached through the owning object, so the scheduling methods need one to be set.
 */
#include "platform/engine/component.h"

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"

namespace pavo {

Component::Component() : serial_(Liveness::add(this)) {}

Component::~Component() {
    Liveness::remove(serial_);
}

const OpTable& Component::operations() const {
    static const OpTable none;
    return none;
}

Scene& Component::scene() const {
    return object_->scene();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    // Before an object owns the component only the flag changes; there is no scene to tell.
    if (!object_) return;
    scene().noteChange();
    if (object_->activeInHierarchy()) scene().onComponentEnabled(*this, on);
}

void Component::invoke(const std::string& op, float delay) {
    scene().scheduler().add(*this, op, scene().clock().time, delay);
}

void Component::invokeRepeating(const std::string& op, float delay, float interval) {
    scene().scheduler().add(*this, op, scene().clock().time, delay, interval);
}

void Component::cancelInvoke() {
    scene().scheduler().cancel(*this);
}

bool Component::isInvoking() const {
    return scene().scheduler().pending(*this);
}

bool Component::call(std::string_view op, const Value& arg) {
    // The lookup covers this component's own table only.
    const OpTable::Call* f = operations().find(op);
    if (!f) return false;
    (*f)(*this, arg);
    return true;
}

} // namespace pavo
