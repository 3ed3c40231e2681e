#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/fields.h"
#include "platform/engine/ops.h"
#include "platform/engine/refs.h"

namespace pavo {

class SceneObject;
class Scene;

/// Declares a component type's name inside its class: `PAVO_COMPONENT(_intro)`.
#define PAVO_COMPONENT(T)                                                                          \
public:                                                                                            \
    static constexpr const char* kTypeName = #T;                                                   \
    const char* typeName() const override {                                                        \
        return kTypeName;                                                                          \
    }                                                                                              \
                                                                                                   \
private:

/// A piece of behaviour attached to a scene object. The scene calls the hooks below, in
/// this order over a component's life: awake (made, fields set, object active) → start
/// (before its first frame, once the whole scene exists: look names up here) →
/// onEnable/onDisable (each time it starts or stops getting frames) → update (each frame)
/// → onDestroy. A disabled component, or one on an inactive object, gets neither frames
/// nor pointer events.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual const char* typeName() const = 0;
    /// The operations that named-message dispatch can reach; none by default.
    virtual const OpTable& operations() const;
    /// Lists the settings and observable state of this type (see FieldVisitor).
    virtual void fields(FieldVisitor&) {}

    /// Once, when the component exists with its fields set and its object is active.
    virtual void awake() {}
    /// Once, before the component's first update.
    virtual void start() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Each frame, after the pointer events; read the frame time from the scene clock.
    virtual void update() {}
    /// The primary pointer went down on this object's collider.
    virtual void onPointerDown() {}
    /// Each frame while the pointer that went down on this object is held.
    virtual void onPointerDrag() {}
    /// The pointer that went down on this object was released, wherever it is now.
    virtual void onPointerUp() {}
    /// The screen changed size since the last frame (a window resized, full screen): what
    /// is placed from the view's edges places itself again. Runs before update.
    virtual void onViewChanged() {}
    /// Just before the component and its object are freed, at the end of a frame.
    virtual void onDestroy() {}
    /// Whether its `update` has work to do as frames pass with nothing else happening (an
    /// animation playing, a wait counting frames or seconds): a window that sleeps while
    /// nothing moves keeps running frames while any running component says so. What it
    /// moves or schedules tells the scene by itself; only waits kept in fields need this.
    virtual bool needsFrames() const { return false; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    SceneObject& object() const { return *object_; }
    Scene& scene() const;
    std::uint64_t serial() const { return serial_; }

    /// Runs this component's operation `op` once after `delay` seconds.
    void invoke(const std::string& op, float delay);
    /// Runs `op` after `delay` seconds, then every `interval` seconds.
    void invokeRepeating(const std::string& op, float delay, float interval);
    /// Drops every pending call of this component.
    void cancelInvoke();
    /// Whether a call of this component is pending.
    bool isInvoking() const;
    /// Runs this component's own operation now, as a dispatch would; false when it has none.
    bool call(std::string_view op, const Value& arg = {});

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; ///< whether onEnable ran without a matching onDisable
};

template <class T> Ref<T>::Ref(T* c) : serial_(c ? c->serial() : 0) {}

} // namespace pavo
