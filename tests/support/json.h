#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pavo::test {

/// A parsed JSON value, for tests that read the scene dump.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json>;

    /// The value of `text`, or none when it is not JSON.
    static std::optional<Json> parse(std::string_view text);

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(v_); }
    bool isArray() const { return std::holds_alternative<std::shared_ptr<Array>>(v_); }
    double num() const { return std::holds_alternative<double>(v_) ? std::get<double>(v_) : 0; }
    bool boolean() const { return std::holds_alternative<bool>(v_) && std::get<bool>(v_); }
    const std::string& str() const;
    const Array& arr() const;
    const Object& obj() const;
    /// The member `k`, or null.
    const Json& operator[](const std::string& k) const;
    /// The element `i`, or null.
    const Json& operator[](std::size_t i) const;
    std::size_t size() const { return isArray() ? arr().size() : isObject() ? obj().size() : 0; }
    bool has(const std::string& k) const { return isObject() && obj().count(k) != 0; }

private:
    friend class JsonParser;
    std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Array>,
                 std::shared_ptr<Object>>
        v_;
};

/// The dump's object at `path`, or null.
const Json& objectAt(const Json& dump, const std::string& path);
/// The fields of the first component of `type` on the dump's object at `path`, or null.
const Json& fieldsOf(const Json& dump, const std::string& path, const std::string& type);

} // namespace pavo::test
