/*
 * Records the calls a scene makes on a component as short text lines, so that a test can check
 * their order across several components. The hooks and operations all end in `note`, which appends
 * the tag, a colon and the event to a journal held by the test. Probes given the same journal
 * interleave their lines in call order, and the tags tell them apart.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/registry.h"

namespace pavo::test {

/// A component that writes down every hook and operation it receives into a shared
/// journal, so that tests can read the order in which the scene called them.
class Probe : public Component {
    PAVO_COMPONENT(Probe)
public:
    // Both arguments may be left out: with a null journal nothing is written, but `count` and the
    // last values still change.
    explicit Probe(std::vector<std::string>* journal = nullptr, std::string tag = "p")
        : journal_(journal), tag_(std::move(tag)) {}

    int count = 0;
    float lastNumber = 0;
    std::string lastString;
    SceneObject* lastObject = nullptr;
    std::string setting = "default";
    int number = 0;
    ObjectRef other;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override {
        f("setting", setting);
        f("number", number);
        f("other", other);
        f.state("count", count);
    }
    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void update() override { note("update"); }
    void onPointerDown() override { note("down"); }
    void onPointerDrag() override { note("drag"); }
    void onPointerUp() override { note("up"); }
    void onDestroy() override { note("destroy"); }

    void ping() {
        ++count;
        note("ping");
    }
    void withNumber(float n) {
        lastNumber = n;
        note("number");
    }
    void withString(const std::string& s) {
        lastString = s;
        note("string");
    }
    void withObject(SceneObject* o) {
        lastObject = o;
        note("object");
    }
    void note(const std::string& what) {
        // With the tag "p", a call to `start` appends "p:start".
        if (journal_) journal_->push_back(tag_ + ":" + what);
    }

private:
    // Not owned: it must outlive the probe, because `onDestroy` still writes to it.
    std::vector<std::string>* journal_;
    std::string tag_;
};

// The table is built on the first call and shared by every probe, so the returned reference stays
// valid.
inline const OpTable& Probe::operations() const {
    static const OpTable t = Ops<Probe>()
                                 .op("ping", &Probe::ping)
                                 .op("withNumber", &Probe::withNumber)
                                 .op("withString", &Probe::withString)
                                 .op("withObject", &Probe::withObject)
                                 .table();
    return t;
}

} // namespace pavo::test
