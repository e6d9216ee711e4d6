#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

/// Makes components by class: by type for copies, and by registered name for templates, so that later layers add
/// their own classes (pages, screens) without the engine knowing them.
class ComponentTypes {
public:
    using Maker = std::unique_ptr<Component> (*)();

    /// Remembers how to make another component of `type`; `GameObject::Add` does this for every class it adds.
    static void RememberMaker(const std::type_info& type, Maker make);
    /// A new, default component of the same class; throws std::logic_error when the class cannot be made.
    static std::unique_ptr<Component> MakeLike(const Component& component);

    template <class T>
    static void Register(std::string name) {
        Register(std::move(name), typeid(T), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    static void Register(std::string name, const std::type_info& type, Maker make);
    /// Null when no class has that name.
    static std::unique_ptr<Component> MakeByName(std::string_view name);
    static bool Known(std::string_view name);
    /// The registered name of the component's class, or its C++ name.
    static std::string NameOf(const Component& component);
    static std::vector<std::string> Names();
};

}  // namespace engine
