#pragma once

#include <cstdint>
#include <unordered_map>

namespace pavo {

class SceneObject;
class Component;

/// Serial numbers of the living objects and components. A reference keeps the serial, not
/// the pointer, so that a late call or a kept reference never reaches a destroyed object.
class Liveness {
public:
    static std::uint64_t add(SceneObject* o);
    static std::uint64_t add(Component* c);
    static void remove(std::uint64_t serial);
    static SceneObject* object(std::uint64_t serial);
    static Component* component(std::uint64_t serial);
};

/// A reference to a scene object that reads as null once the object is destroyed.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(SceneObject* o);
    SceneObject* get() const { return serial_ ? Liveness::object(serial_) : nullptr; }
    SceneObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    std::uint64_t serial() const { return serial_; }

private:
    std::uint64_t serial_ = 0;
};

/// A reference to a component of type T that reads as null once it is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(T* c);
    T* get() const { return serial_ ? static_cast<T*>(Liveness::component(serial_)) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::uint64_t serial_ = 0;
};

} // namespace pavo
