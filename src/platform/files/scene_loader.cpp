/*
 * Turns scene and template XML into scene objects with their components. loadScene and instantiate
 * each hold the scene's waking, run one Builder over the nodes, then let the waking go. Inside it,
 * object and instance call each other down the tree, a parent being created before its children,
 * while component attaches components and queues their field texts in pending_. finish must come
 * after the last node and before releaseWake, so that components wake with their fields set.
 */
#include "platform/files/scene_loader.h"

#include <algorithm>
#include <cstring>
#include <pugixml.hpp>

#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/parse.h"
#include "platform/engine/registry.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/files/field_io.h"

namespace pavo {

namespace {

// No scene of ours nests objects more than a few levels deep; a file that does is refused
// below this depth rather than built object by object until the stack runs out, and the
// scene stays small enough that walking its tree each frame costs nothing.
constexpr int kMaxDepth = 64;

// A field text waiting for finish. The component is kept by serial, not by pointer, so that finish
// looks it up afresh and skips it when the lookup gives null.
struct PendingField {
    std::uint64_t component;
    std::string name, value;
};

class Builder {
public:
    Builder(Scene& scene, std::string_view source, const FieldOverrides& overrides,
            SceneObject* under = nullptr)
        : scene_(scene), source_(source), overrides_(overrides), depth_(depthOf(under)) {}

    SceneObject* object(const pugi::xml_node& node, SceneObject* parent);
    SceneObject* instance(const pugi::xml_node& node, SceneObject* parent);
    /// Sets the fields once every object of the file exists.
    void finish();

private:
    static int depthOf(const SceneObject* o);
    bool mayGoDeeper();
    bool mayInstance(const std::string& path);
    void layer(const pugi::xml_attribute& a, SceneObject& o);
    void transform(const pugi::xml_node& node, SceneObject& o);
    void component(const pugi::xml_node& node, SceneObject& o);

    Scene& scene_;
    std::string source_;
    // Held by value: instantiate passes a temporary, which is gone once the constructor call ends.
    FieldOverrides overrides_;
    std::vector<PendingField> pending_;
    int depth_;                         ///< objects above the one being built
    std::vector<std::string> building_; ///< the templates being instanced, outermost first
    bool refused_ = false;              ///< the depth limit has been logged
};

// Counts `o` itself and its ancestors, so null gives 0 and an object with two ancestors gives 3. A
// template made under a deep parent thus starts at its true depth and still meets kMaxDepth.
int Builder::depthOf(const SceneObject* o) {
    int n = 0;
    for (; o; o = o->parent())
        ++n;
    return n;
}

bool Builder::mayGoDeeper() {
    // Depths 0 to 63 pass, which makes 64 levels. A node refused at 64 takes its whole subtree
    // with it, as its children are never visited.
    if (depth_ < kMaxDepth) return true;
    if (!refused_)
        Log::warning(source_ + ": objects nested more than " + std::to_string(kMaxDepth) +
                     " deep are left out");
    refused_ = true;
    return false;
}

// A template that instances itself, directly or through others, would never end.
bool Builder::mayInstance(const std::string& path) {
    // Only templates still being built are in the list, so two siblings may use the same one,
    // while A holding B holding A stops at the second A.
    if (std::find(building_.begin(), building_.end(), path) == building_.end()) return true;
    Log::warning(path + ": the template instances itself; left out");
    return false;
}

void Builder::layer(const pugi::xml_attribute& a, SceneObject& o) {
    int v = 0;
    if (parseNumber(a.value(), v))
        o.setLayer(v);
    else
        Log::warning(source_ + ": bad layer \"" + a.value() + "\"");
}

void Builder::transform(const pugi::xml_node& node, SceneObject& o) {
    float v[3];
    if (auto a = node.attribute("position")) {
        // When three numbers cannot be read, two will do and z is 0: "3 4" gives (3, 4, 0). A bad
        // or absent attribute leaves the position as it was, which is what lets an Instance
        // override only what it names.
        if (parseLooseNumbers(a.value(), v, 3))
            o.setLocalPosition({v[0], v[1], v[2]});
        else if (parseLooseNumbers(a.value(), v, 2))
            o.setLocalPosition({v[0], v[1], 0});
        else
            Log::warning(source_ + ": bad position \"" + a.value() + "\"");
    }
    if (auto a = node.attribute("rotation")) {
        // One number is tried first here and turns about z: "90" gives (0, 0, 90).
        if (parseLooseNumbers(a.value(), v, 1))
            o.setLocalEulerAngles({0, 0, v[0]});
        else if (parseLooseNumbers(a.value(), v, 3))
            o.setLocalEulerAngles({v[0], v[1], v[2]});
        else
            Log::warning(source_ + ": bad rotation \"" + a.value() + "\"");
    }
    if (auto a = node.attribute("scale")) {
        if (parseLooseNumbers(a.value(), v, 3))
            o.setLocalScale({v[0], v[1], v[2]});
        else if (parseLooseNumbers(a.value(), v, 2))
            o.setLocalScale({v[0], v[1], 1});
        else
            Log::warning(source_ + ": bad scale \"" + a.value() + "\"");
    }
}

void Builder::component(const pugi::xml_node& node, SceneObject& o) {
    std::unique_ptr<Component> c = TypeRegistry::make(node.name());
    if (!c) {
        Log::warning(source_ + ": no component type " + node.name());
        return;
    }
    Component* added = o.addComponent(std::move(c));
    for (auto a : node.attributes()) {
        // Applied at once and never queued, so this name cannot reach a component as a field.
        if (std::strcmp(a.name(), "enabled") == 0)
            added->setEnabled(a.as_bool(true));
        else
            pending_.push_back({added->serial(), a.name(), a.value()});
    }
    // Queued behind the file's own values; finish goes through the queue in order, so the override
    // is set last. The fieldText test keeps it to components that have such a field.
    for (auto& [name, value] : overrides_)
        if (fieldText(*added, name)) pending_.push_back({added->serial(), name, value});
}

SceneObject* Builder::object(const pugi::xml_node& node, SceneObject* parent) {
    if (!mayGoDeeper()) return nullptr;
    SceneObject& o = scene_.create(node.attribute("name").as_string("Object"), parent);
    o.setActive(node.attribute("active").as_bool(true));
    if (auto a = node.attribute("layer")) layer(a, o);
    transform(node, o);
    ++depth_;
    for (auto child : node.children()) {
        // Text between the tags is a node too, and would otherwise reach component as a type
        // without a name.
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "Object") == 0)
            object(child, &o);
        else if (std::strcmp(child.name(), "Instance") == 0)
            instance(child, &o);
        else
            component(child, o);
    }
    --depth_;
    return &o;
}

// Templates are read again at each use: they are small, and the store caches nothing.
SceneObject* Builder::instance(const pugi::xml_node& node, SceneObject* parent) {
    std::string path = node.attribute("template").as_string();
    // object checks the depth again, but asking here spares reading a template that would be
    // refused. depth_ is not raised, because the template's root takes the place of the Instance
    // node.
    if (!mayGoDeeper() || !mayInstance(path)) return nullptr;
    Resources* store = scene_.platform().resources;
    std::optional<std::string> text = store ? store->text(path) : std::nullopt;
    if (!text) return nullptr;
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(text->data(), text->size());
    pugi::xml_node tree = doc.child("Template").child("Object");
    if (!r || !tree) {
        Log::error(path + ": not a template (" + r.description() + ")");
        return nullptr;
    }
    building_.push_back(path);
    SceneObject* o = object(tree, parent);
    building_.pop_back();
    if (!o) return nullptr;
    // Laid over the finished root; attributes the Instance leaves out keep the template's values.
    if (auto a = node.attribute("name")) o->setName(a.value());
    if (auto a = node.attribute("active")) o->setActive(a.as_bool(true));
    if (auto a = node.attribute("layer")) layer(a, *o);
    transform(node, *o);
    return o;
}

void Builder::finish() {
    for (auto& p : pending_)
        if (Component* c = Liveness::component(p.component))
            setField(*c, p.name, p.value, scene_.platform().resources);
    pending_.clear();
}

} // namespace

bool loadScene(Scene& scene, std::string_view xml, std::string_view source,
               const FieldOverrides& overrides) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    pugi::xml_node root = doc.child("Scene");
    if (!r || !root) {
        Log::error(std::string(source) + ": not a scene (" + r.description() + ")");
        return false;
    }
    // Held only once the document has proved to be a scene, so the return above leaves no hold
    // behind.
    scene.holdWake();
    Builder b(scene, source, overrides);
    for (auto n : root.children()) {
        if (std::strcmp(n.name(), "Object") == 0)
            b.object(n, nullptr);
        else if (std::strcmp(n.name(), "Instance") == 0)
            b.instance(n, nullptr);
    }
    b.finish();
    scene.releaseWake();
    return true;
}

SceneObject* instantiate(Scene& scene, std::string_view path, SceneObject* parent) {
    pugi::xml_document doc;
    pugi::xml_node node = doc.append_child("Instance");
    // The copy supplies the closing null that a string_view may lack. With no other attribute on
    // the node, instance changes nothing on the template's root.
    node.append_attribute("template").set_value(std::string(path).c_str());
    scene.holdWake();
    Builder b(scene, path, {}, parent);
    SceneObject* o = b.instance(node, parent);
    b.finish();
    scene.releaseWake();
    return o;
}

} // namespace pavo
