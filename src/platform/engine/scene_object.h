#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

class Scene;

/// A named node of the running scene: transform, active flag, collision layer, children
/// and components. Made and destroyed only through its Scene; destruction is deferred to
/// the end of the frame.
class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Scene& scene() const { return scene_; }
    std::uint64_t serial() const { return serial_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// Names from the root joined by "/".
    std::string path() const;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    /// Switches the object on or off; components hear onEnable/onDisable.
    void setActive(bool active);
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    /// The parent object, or null for a top-level object.
    SceneObject* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    /// Moves the object under `parent` (null: the scene root), keeping its world position
    /// when `keepWorld` is set.
    void setParent(SceneObject* parent, bool keepWorld = true);
    /// A direct child by name, or a descendant by a "A/B" path; inactive ones too.
    SceneObject* findChild(std::string_view path) const;
    std::size_t siblingIndex() const;

    // Transform: positions in world units, rotation in degrees about the screen axis.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 position() const;
    void setPosition(Vec3 world);
    /// Local rotation as angles about x, y and z; only z turns the picture.
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e);
    /// World rotation about the screen axis, degrees.
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    /// The product of the scales up the hierarchy.
    Vec3 lossyScale() const;
    /// The local-to-world 2D transform, cached until a local change up the tree.
    const Affine& worldMatrix() const;
    Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }

    /// Attaches a component made elsewhere (by the type registry); it wakes when the
    /// object is active. Returns it.
    Component* addComponent(std::unique_ptr<Component> c);
    template <class T, class... A> T* addComponent(A&&... a) {
        return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<A>(a)...)));
    }
    /// The first component of type T, or null.
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// The first component of type T on this object or a descendant (inactive ones too).
    template <class T> T* getComponentInChildren() const {
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Removes a component at the end of the frame.
    void removeComponent(Component* c);

    /// Destroys the object and its subtree at the end of the frame.
    void destroy();
    bool destroyed() const { return destroyed_; }

private:
    friend class Scene;
    void markDirty();
    void propagateActive(bool wasActive);

    Scene& scene_;
    std::uint64_t serial_;
    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    int layer_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    mutable Affine world_{};
    mutable bool dirty_ = true;
};

/// The first component of type T on `o`, or null when `o` is null or has none.
template <class T> T* componentOf(const SceneObject* o) {
    return o ? o->getComponent<T>() : nullptr;
}

} // namespace pavo
