/*
 * Keeps one process-wide registry of factory functions, reached by C++ type for copying and by
 * name for templates. Each access to its maps takes the registry's mutex, and the factories
 * themselves run after it is released.
 */
#include "engine/scene/ComponentTypes.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <typeindex>

#include "base/TypeName.h"
#include "engine/scene/Component.h"

namespace engine {

namespace {

// A class that was only remembered appears in makers alone; a registered one is in all three maps.
// The transparent std::less<> lets byName be searched with a string_view without building a
// string.
struct Registry {
    std::mutex mutex;
    std::map<std::type_index, ComponentTypes::Maker> makers;
    std::map<std::string, ComponentTypes::Maker, std::less<>> byName;
    std::map<std::type_index, std::string> names;
};

Registry& TheRegistry() {
    // Built on first use, so classes can register during static initialisation whatever the order
    // of the source files.
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentTypes::RememberMaker(const std::type_info& type, Maker make) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // emplace keeps an existing entry, so remembering a class again changes nothing.
    registry.makers.emplace(type, make);
}

std::unique_ptr<Component> ComponentTypes::MakeLike(const Component& component) {
    Registry& registry = TheRegistry();
    Maker make = nullptr;
    {
        // The lock ends with this block, before make() runs: a constructor that used the registry
        // would otherwise lock a non-recursive mutex twice.
        const std::lock_guard lock(registry.mutex);
        // typeid on a reference to a polymorphic object gives its dynamic class, so a subclass is
        // found as itself and not as Component.
        const auto found = registry.makers.find(typeid(component));
        if (found != registry.makers.end()) make = found->second;
    }
    if (!make) {
        throw std::logic_error("cannot copy a component of class " + base::TypeName(typeid(component)) +
                               ": it has no default constructor");
    }
    return make();
}

void ComponentTypes::Register(std::string name, const std::type_info& type, Maker make) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    registry.makers.emplace(type, make);
    // The last registration wins. A class registered as "A" and then as "B" can be made by either
    // name, but NameOf answers "B". The name is copied here before the next line moves it away.
    registry.names[type] = name;
    registry.byName[std::move(name)] = make;
}

std::unique_ptr<Component> ComponentTypes::MakeByName(std::string_view name) {
    Registry& registry = TheRegistry();
    Maker make = nullptr;
    {
        const std::lock_guard lock(registry.mutex);
        const auto found = registry.byName.find(name);
        if (found != registry.byName.end()) make = found->second;
    }
    return make ? make() : nullptr;
}

bool ComponentTypes::Known(std::string_view name) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    return registry.byName.find(name) != registry.byName.end();
}

std::string ComponentTypes::NameOf(const Component& component) {
    Registry& registry = TheRegistry();
    {
        const std::lock_guard lock(registry.mutex);
        const auto found = registry.names.find(typeid(component));
        if (found != registry.names.end()) return found->second;
    }
    return base::TypeName(typeid(component));
}

std::vector<std::string> ComponentTypes::Names() {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, make] : registry.byName) names.push_back(name);
    return names;
}

}  // namespace engine
