/*
 * Hands out serial numbers for objects and components and looks their pointers up again, so a
 * serial whose entry was removed reads as null.
 */
#include "platform/engine/refs.h"

#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"

namespace pavo {

namespace {
struct Table {
    // Starts at 1 because ObjectRef and Ref keep 0 for null.
    std::uint64_t next = 1;
    std::unordered_map<std::uint64_t, SceneObject*> objects;
    std::unordered_map<std::uint64_t, Component*> components;
};
Table& table() {
    static Table t;
    return t;
}
} // namespace

std::uint64_t Liveness::add(SceneObject* o) {
    Table& t = table();
    t.objects[t.next] = o;
    return t.next++;
}
std::uint64_t Liveness::add(Component* c) {
    Table& t = table();
    t.components[t.next] = c;
    return t.next++;
}
// Both kinds draw from one counter, so a serial sits in at most one map and the caller need not
// say which.
void Liveness::remove(std::uint64_t serial) {
    table().objects.erase(serial);
    table().components.erase(serial);
}
SceneObject* Liveness::object(std::uint64_t serial) {
    auto it = table().objects.find(serial);
    return it == table().objects.end() ? nullptr : it->second;
}
Component* Liveness::component(std::uint64_t serial) {
    auto it = table().components.find(serial);
    return it == table().components.end() ? nullptr : it->second;
}

ObjectRef::ObjectRef(SceneObject* o) : serial_(o ? o->serial() : 0) {}

} // namespace pavo
