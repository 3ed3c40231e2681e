/*
 * Turns component fields into text and back by running visitors over a component's `fields`
 * method. One visitor looks for a field by name and parses text into it; the other either formats
 * one named field or streams the visited fields into a JSON writer. The reading side records what
 * happened in flags, and the free functions at the end turn those flags into a result and a log
 * line. Both sides share one text form, so a type added to one visitor needs a matching overload
 * in the other.
 */
#include "platform/files/field_io.h"

#include <charconv>
#include <cstdio>
#include <sstream>

#include "platform/engine/audio.h"
#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/parse.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"
#include "platform/files/json.h"

namespace pavo {

namespace {

// Leaves `c` untouched when the text does not read. Number forms are taken as given, with no
// clamping to 0..1.
bool readColor(std::string_view s, Color& c) {
    s = trimText(s);
    if (!s.empty() && s[0] == '#') {
        if (s.size() != 7 && s.size() != 9) return false;
        // Alpha starts at 255, so a seven-character form is opaque.
        unsigned v[4] = {0, 0, 0, 255};
        // Each pass reads two hex digits. "#ff8000" has size 7, so i runs 0..2 and gives 255, 128,
        // 0, which become 1, about 0.502 and 0, with alpha 1.
        for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            auto r = std::from_chars(s.data() + 1 + i * 2, s.data() + 3 + i * 2, v[i], 16);
            // `from_chars` succeeds after a single valid digit, so the end pointer must also show
            // that both were used: "#f_8000" stops after "f" and is refused.
            if (r.ec != std::errc() || r.ptr != s.data() + 3 + i * 2) return false;
        }
        c = {v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f};
        return true;
    }
    float f[4];
    if (parseNumbers(s, f, 4)) {
        c = {f[0], f[1], f[2], f[3]};
        return true;
    }
    // Three numbers are an opaque colour.
    if (parseNumbers(s, f, 3)) {
        c = {f[0], f[1], f[2], 1};
        return true;
    }
    return false;
}

// "%g" keeps six significant digits and drops trailing zeros: 0.5 gives "0.5", 1234567 gives
// "1.23457e+06". Text read back may therefore differ slightly from the stored float.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}

std::string text(const Vec2& v) {
    return num(v.x) + " " + num(v.y);
}
std::string text(const Vec3& v) {
    return num(v.x) + " " + num(v.y) + " " + num(v.z);
}
std::string text(const Color& c) {
    return num(c.r) + " " + num(c.g) + " " + num(c.b) + " " + num(c.a);
}
// A null reference becomes empty text, which `Setter` reads back as null.
std::string text(const ObjectRef& r) {
    return r.get() ? r.get()->path() : "";
}

// `f` must return a `std::string`, since the separator before it is a plain C string. Items are
// not escaped, so a string holding ";" reads back as several.
template <class T, class F> std::string joined(const std::vector<T>& list, F f) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i)
        out += (i ? "; " : "") + f(list[i]);
    return out;
}

// Sets one named setting from text.
class Setter final : public FieldVisitor {
public:
    // Name and value are kept as views, so their text must outlive the visitor.
    Setter(Component& c, std::string_view name, std::string_view value, Resources* r)
        : comp_(c), name_(name), value_(value), resources_(r) {}
    // `ok` has meaning only when `found` is true and `wasState` is false; otherwise no parse was
    // tried.
    bool found = false, ok = false, wasState = false;

    void field(const char* n, bool& v, Kind k) override {
        if (!match(n, k)) return;
        // Exact match without trimming: "True" or " true" is refused and `v` keeps its value.
        ok = value_ == "true" || value_ == "false";
        if (ok) v = value_ == "true";
    }
    void field(const char* n, int& v, Kind k) override {
        if (!match(n, k)) return;
        ok = parseNumber(value_, v);
    }
    void field(const char* n, float& v, Kind k) override {
        if (match(n, k)) ok = parseNumber(value_, v);
    }
    void field(const char* n, std::string& v, Kind k) override {
        if (!match(n, k)) return;
        v = std::string(value_);
        ok = true;
    }
    void field(const char* n, Vec2& v, Kind k) override {
        // Writes through the address of `x`, which relies on the vector's floats lying next to
        // each other in order.
        if (match(n, k)) ok = parseNumbers(value_, &v.x, 2);
    }
    void field(const char* n, Vec3& v, Kind k) override {
        if (match(n, k)) ok = parseNumbers(value_, &v.x, 3);
    }
    void field(const char* n, Color& v, Kind k) override {
        if (match(n, k)) ok = readColor(value_, v);
    }
    void field(const char* n, ObjectRef& v, Kind k) override {
        if (!match(n, k)) return;
        std::string_view s = trimText(value_);
        // Blank text clears the reference and counts as success, while a name that finds no object
        // is a failure.
        v = s.empty() ? nullptr : comp_.scene().find(s);
        ok = s.empty() || v.get();
    }
    void field(const char* n, SoundRef& v, Kind k) override {
        if (!match(n, k)) return;
        v = sound(trimText(value_));
        ok = true;
    }
    void field(const char* n, TextureRef& v, Kind k) override {
        if (!match(n, k)) return;
        v.path = std::string(trimText(value_));
        // The texture held belongs to the former path, so it is dropped; nothing is loaded here.
        v.texture = nullptr;
        ok = true;
    }
    void field(const char* n, std::vector<std::string>& v, Kind k) override {
        if (!match(n, k)) return;
        v.clear();
        for (auto p : splitText(value_, ';'))
            v.emplace_back(p);
        ok = true;
    }
    void field(const char* n, std::vector<float>& v, Kind k) override {
        if (!match(n, k)) return;
        v.clear();
        ok = true;
        for (auto p : splitText(value_, ';')) {
            float f = 0;
            // Once one item fails, `ok` stays false and the later items are not parsed.
            ok = ok && parseNumber(p, f);
            v.push_back(f);
        }
    }
    void field(const char* n, std::vector<Vec2>& v, Kind k) override {
        if (!match(n, k)) return;
        v.clear();
        ok = true;
        for (auto p : splitText(value_, ';')) {
            Vec2 q;
            ok = ok && parseNumbers(p, &q.x, 2);
            v.push_back(q);
        }
    }
    void field(const char* n, std::vector<SoundRef>& v, Kind k) override {
        if (!match(n, k)) return;
        v.clear();
        for (auto p : splitText(value_, ';'))
            v.push_back(sound(p));
        ok = true;
    }

private:
    // True when the visited field is the one to set. `found` is recorded before the kind is
    // judged, so the caller can tell an unknown name from a state field, which is left unchanged.
    // After a first match, later fields of the same name are ignored.
    bool match(const char* n, Kind k) {
        if (found || name_ != n) return false;
        found = true;
        wasState = k == State;
        return k == Setting;
    }
    SoundRef sound(std::string_view path) {
        SoundRef r{std::string(path), nullptr};
        // Without resources, or with an empty path, the clip stays null and the path alone is
        // kept.
        if (resources_ && !r.path.empty()) r.clip = resources_->sound(r.path);
        return r;
    }
    Component& comp_;
    std::string_view name_, value_;
    Resources* resources_;
};

// Writes fields as text (one named field) or as JSON members (all of them).
class Writer final : public FieldVisitor {
public:
    // A non-null `json` selects JSON output, and `only` is then ignored.
    explicit Writer(std::string_view only, JsonWriter* json = nullptr) : only_(only), json_(json) {}
    // Stays empty when no field matches, which differs from a matching field whose text is "".
    std::optional<std::string> result;

    void field(const char* n, bool& v, Kind) override { put(n, v ? "true" : "false", v); }
    // The cast picks the `double` overload; a bare int would be ambiguous between `bool` and
    // `double`.
    void field(const char* n, int& v, Kind) override { put(n, std::to_string(v), double(v)); }
    void field(const char* n, float& v, Kind) override { put(n, num(v), double(v)); }
    void field(const char* n, std::string& v, Kind) override { put(n, v, v); }
    void field(const char* n, Vec2& v, Kind) override { put(n, text(v), text(v)); }
    void field(const char* n, Vec3& v, Kind) override { put(n, text(v), text(v)); }
    void field(const char* n, Color& v, Kind) override { put(n, text(v), text(v)); }
    void field(const char* n, ObjectRef& v, Kind) override { put(n, text(v), text(v)); }
    void field(const char* n, SoundRef& v, Kind) override { put(n, v.path, v.path); }
    void field(const char* n, TextureRef& v, Kind) override { put(n, v.path, v.path); }
    void field(const char* n, std::vector<std::string>& v, Kind) override {
        std::string t = joined(v, [](const std::string& s) { return s; });
        put(n, t, t);
    }
    void field(const char* n, std::vector<float>& v, Kind) override {
        std::string t = joined(v, [](float f) { return num(f); });
        put(n, t, t);
    }
    void field(const char* n, std::vector<Vec2>& v, Kind) override {
        std::string t = joined(v, [](const Vec2& p) { return text(p); });
        put(n, t, t);
    }
    void field(const char* n, std::vector<SoundRef>& v, Kind) override {
        std::string t = joined(v, [](const SoundRef& s) { return s.path; });
        put(n, t, t);
    }

private:
    // The three overloads differ in the JSON type they emit: booleans and numbers stay native,
    // everything else is a string. A float that is not finite becomes null in JSON.
    void put(const char* n, const std::string& asText, bool b) {
        if (json_)
            json_->key(n).value(b);
        else if (only_ == n && !result)
            result = asText;
    }
    void put(const char* n, const std::string& asText, double d) {
        if (json_)
            json_->key(n).value(d);
        else if (only_ == n && !result)
            result = asText;
    }
    void put(const char* n, const std::string& asText, const std::string& s) {
        if (json_)
            json_->key(n).value(s);
        else if (only_ == n && !result)
            result = asText;
    }
    std::string_view only_;
    JsonWriter* json_;
};

} // namespace

bool setField(Component& c, std::string_view name, std::string_view value, Resources* resources) {
    Setter s(c, name, value, resources);
    c.fields(s);
    std::string where = std::string(c.typeName()) + "." + std::string(name);
    // The order matters: `ok` is also false for an unknown name or a state field, so those cases
    // are reported first.
    if (!s.found)
        Log::warning("no field " + where);
    else if (s.wasState)
        Log::warning("field " + where + " is not a setting");
    else if (!s.ok)
        Log::warning("field " + where + " cannot read \"" + std::string(value) + "\"");
    return s.found && !s.wasState && s.ok;
}

std::optional<std::string> fieldText(Component& c, std::string_view name) {
    Writer w(name);
    c.fields(w);
    return w.result;
}

// The caller must have begun the object and must end it; this adds members only.
void writeFields(Component& c, JsonWriter& out) {
    Writer w({}, &out);
    c.fields(w);
}

} // namespace pavo
