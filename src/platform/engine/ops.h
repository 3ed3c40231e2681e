#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/value.h"

namespace pavo {

class Component;

/// A component type's operations, by name: the table that named-message dispatch, delayed
/// calls, tween completions and buttons go through. Declared once per type, next to it.
class OpTable {
public:
    using Call = std::function<void(Component&, const Value&)>;

    /// The operation of that name, or null.
    const Call* find(std::string_view name) const {
        for (const auto& [n, call] : ops_)
            if (n == name) return &call;
        return nullptr;
    }
    void add(std::string name, Call call) { ops_.emplace_back(std::move(name), std::move(call)); }
    const std::vector<std::pair<std::string, Call>>& all() const { return ops_; }

private:
    std::vector<std::pair<std::string, Call>> ops_;
};

/// Builds the table of component type T: `Ops<T>().op("cache", &T::cache).table()`.
/// An operation takes no argument or one (number, string or object); a missing argument
/// arrives as 0, "" or null, and an argument given to an operation that takes none is
/// ignored, as a message sent with a value to a method without parameters.
template <class T> class Ops {
public:
    Ops& op(std::string name, void (T::*f)()) {
        return add(std::move(name), [f](T& c, const Value&) { (c.*f)(); });
    }
    Ops& op(std::string name, void (T::*f)(int)) {
        return add(std::move(name), [f](T& c, const Value& v) { (c.*f)(int(v.asNumber())); });
    }
    Ops& op(std::string name, void (T::*f)(float)) {
        return add(std::move(name), [f](T& c, const Value& v) { (c.*f)(float(v.asNumber())); });
    }
    Ops& op(std::string name, void (T::*f)(const std::string&)) {
        return add(std::move(name), [f](T& c, const Value& v) { (c.*f)(v.string()); });
    }
    Ops& op(std::string name, void (T::*f)(SceneObject*)) {
        return add(std::move(name), [f](T& c, const Value& v) { (c.*f)(v.object()); });
    }
    OpTable table() { return std::move(table_); }

private:
    template <class F> Ops& add(std::string name, F f) {
        table_.add(std::move(name),
                   [f](Component& c, const Value& v) { f(static_cast<T&>(c), v); });
        return *this;
    }
    OpTable table_;
};

} // namespace pavo
