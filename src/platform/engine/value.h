#pragma once

#include <string>
#include <variant>

#include "platform/engine/parse.h"

namespace pavo {

class SceneObject;

/// The one optional argument of a named-message dispatch: nothing, a number, a string or an
/// object. An object argument is valid only during the dispatch that carries it.
class Value {
public:
    Value() = default;
    Value(double n) : v_(n) {}
    Value(float n) : v_(double(n)) {}
    Value(int n) : v_(double(n)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(SceneObject* o) : v_(o) {}

    bool empty() const { return std::holds_alternative<std::monostate>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isObject() const { return std::holds_alternative<SceneObject*>(v_); }

    /// The number, or 0 when the value holds none.
    double number() const { return isNumber() ? std::get<double>(v_) : 0.0; }
    /// The number, or a string read as a decimal number, else 0.
    double asNumber() const {
        return isString() ? parseLeadingNumber(string()).value_or(0.0) : number();
    }
    /// The string, or the empty string when the value holds none.
    const std::string& string() const {
        static const std::string none;
        return isString() ? std::get<std::string>(v_) : none;
    }
    /// The object, or null when the value holds none.
    SceneObject* object() const { return isObject() ? std::get<SceneObject*>(v_) : nullptr; }

private:
    std::variant<std::monostate, double, std::string, SceneObject*> v_;
};

} // namespace pavo
