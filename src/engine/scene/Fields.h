#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class TextureCache;

/// What a field's text is read against: the loaded textures and atlases, for fields that name sprites or textures.
struct FieldContext {
    TextureCache* textures = nullptr;
};

/// How a field type is read from a template's text. Specialise it for a type of your own; `Parse` returns an error
/// message, or nothing on success.
template <class T>
struct FieldText;

#define ENGINE_FIELD_TEXT(Type)                                                                           \
    template <>                                                                                           \
    struct FieldText<Type> {                                                                              \
        static std::optional<std::string> Parse(std::string_view text, Type& value, const FieldContext&); \
    }
ENGINE_FIELD_TEXT(bool);
ENGINE_FIELD_TEXT(int);
ENGINE_FIELD_TEXT(float);
ENGINE_FIELD_TEXT(double);
ENGINE_FIELD_TEXT(std::string);
ENGINE_FIELD_TEXT(Vec2);
ENGINE_FIELD_TEXT(Color);
#undef ENGINE_FIELD_TEXT

/// Whether a template must link a field.
enum class Need { Required, Optional };

/// The list of a component's fields, written once in its `Describe`, which serves loading from templates, copying and
/// the lint. Values are set from template attributes of their name; links point at a scene object or a component in
/// the template, by default the descendant with the field's name; operations are what a template's `onClick` names.
class Fields {
public:
    struct Field {
        enum class Kind { Value, Link, Operation };
        std::string name;
        Kind kind = Kind::Value;
        void* address = nullptr;
        void (*copy)(void* to, const void* from) = nullptr;
        std::function<std::optional<std::string>(std::string_view, const FieldContext&)> parse;
        /// Links: points the field at `node` or at its component of the field's class; false when it has none.
        bool (*linkTo)(void* address, GameObject& node) = nullptr;
        bool (*linked)(const void* address) = nullptr;
        const Object* (*target)(const void* address) = nullptr;
        void (*retarget)(void* address, Object* target) = nullptr;
        Need need = Need::Required;
        std::function<void()> operation;
    };

    template <class T>
    void Value(std::string_view name, T& value) {
        Field field;
        field.name = name;
        field.address = &value;
        field.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        field.parse = [&value](std::string_view text, const FieldContext& context) {
            return FieldText<T>::Parse(text, value, context);
        };
        fields_.push_back(std::move(field));
    }

    template <class E>
    void Enum(std::string_view name, E& value, std::initializer_list<std::pair<std::string_view, E>> names) {
        Field field;
        field.name = name;
        field.address = &value;
        field.copy = [](void* to, const void* from) { *static_cast<E*>(to) = *static_cast<const E*>(from); };
        std::vector<std::pair<std::string, E>> choices;
        for (const auto& [text, choice] : names) choices.emplace_back(std::string(text), choice);
        field.parse = [&value, choices](std::string_view text, const FieldContext&) -> std::optional<std::string> {
            std::string known;
            for (const auto& [choiceText, choice] : choices) {
                if (choiceText == text) {
                    value = choice;
                    return std::nullopt;
                }
                known += (known.empty() ? "" : ", ") + choiceText;
            }
            return "\"" + std::string(text) + "\" is none of " + known;
        };
        fields_.push_back(std::move(field));
    }

    template <class T>
    void Link(std::string_view name, Ref<T>& ref, Need need = Need::Required) {
        Field field;
        field.name = name;
        field.kind = Field::Kind::Link;
        field.address = &ref;
        field.need = need;
        field.copy = [](void* to, const void* from) { *static_cast<Ref<T>*>(to) = *static_cast<const Ref<T>*>(from); };
        field.linkTo = [](void* address, GameObject& node) {
            Ref<T> found;
            if constexpr (std::is_same_v<T, GameObject>) {
                found = Ref<T>(node);
            } else {
                found = node.Get<T>();
            }
            *static_cast<Ref<T>*>(address) = found;
            return static_cast<bool>(found);
        };
        field.linked = [](const void* address) { return static_cast<bool>(*static_cast<const Ref<T>*>(address)); };
        field.target = [](const void* address) -> const Object* { return static_cast<const Ref<T>*>(address)->Get(); };
        field.retarget = [](void* address, Object* target) {
            *static_cast<Ref<T>*>(address) = Ref<T>(dynamic_cast<T*>(target));
        };
        fields_.push_back(std::move(field));
    }

    /// A named operation that a template can bind a click to.
    void Operation(std::string_view name, std::function<void()> run) {
        Field field;
        field.name = name;
        field.kind = Field::Kind::Operation;
        field.operation = std::move(run);
        fields_.push_back(std::move(field));
    }

    const std::vector<Field>& All() const { return fields_; }
    std::vector<Field>& All() { return fields_; }
    const Field* Find(std::string_view name) const;

    /// The fields of `component`.
    static Fields Of(Component& component);

private:
    std::vector<Field> fields_;
};

}  // namespace engine
