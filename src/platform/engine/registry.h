#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pavo {

class Component;

/// The component types that scenes and templates can name, each with its factory.
/// Types register themselves from their source file with PAVO_REGISTER(T).
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static void add(std::string name, Factory f);
    /// A new component of the named type, or null when no type has that name.
    static std::unique_ptr<Component> make(std::string_view name);
    static std::vector<std::string> names();
};

namespace detail {
struct Registrar {
    Registrar(const char* name, TypeRegistry::Factory f) { TypeRegistry::add(name, std::move(f)); }
};
} // namespace detail

/// Registers component type T (declared with PAVO_COMPONENT) under its own name.
#define PAVO_REGISTER(T)                                                                           \
    static const ::pavo::detail::Registrar pavoRegistrar_##T {                                     \
        T::kTypeName, [] { return std::unique_ptr<::pavo::Component>(new T()); }                   \
    }

} // namespace pavo
