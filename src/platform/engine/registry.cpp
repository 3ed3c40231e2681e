/*
 * Keeps one table from type names to factories, filled through add and read by make.
 */
#include "platform/engine/registry.h"

#include <algorithm>
#include <map>

#include "platform/engine/component.h"

namespace pavo {

namespace {
// Built on first use, so a static registrar in another source file can add to it whatever the
// initialisation order.
std::map<std::string, TypeRegistry::Factory, std::less<>>& factories() {
    static std::map<std::string, TypeRegistry::Factory, std::less<>> f;
    return f;
}
} // namespace

// Adding a name again replaces its factory.
void TypeRegistry::add(std::string name, Factory f) {
    factories()[std::move(name)] = std::move(f);
}

std::unique_ptr<Component> TypeRegistry::make(std::string_view name) {
    auto it = factories().find(name);
    return it == factories().end() ? nullptr : it->second();
}

std::vector<std::string> TypeRegistry::names() {
    std::vector<std::string> out;
    for (auto& [n, f] : factories())
        out.push_back(n);
    return out;
}

} // namespace pavo
