#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "engine/scene/GameObject.h"

namespace engine {
class Scene;
class Texture;
}  // namespace engine

namespace PELQ {

/// Where the interface's object templates come from, by resource path ("ui/UIRoot", "UI/Pages/MainPage"): the asset
/// loader, plugged in at start-up. A template is a prototype object that is copied to make live ones.
class UITemplateSource {
public:
    virtual ~UITemplateSource() = default;
    /// Null when no template has that path.
    virtual const engine::GameObject* Template(std::string_view path) = 0;
    /// Whether a template has that path, without building it.
    virtual bool Has(std::string_view path) { return Template(path) != nullptr; }
    /// The template at `path` is not needed for now; a later request may build it again.
    virtual void Forget(std::string_view /*path*/) {}
};

/// The one way the interface makes objects from templates, and small helpers over the object tree.
class UITools {
public:
    /// The scene the interface lives in and where its templates come from; set once at start-up.
    static void Bind(engine::Scene& scene, UITemplateSource& templates);
    static void Unbind();
    static bool Bound() { return scene_ != nullptr; }
    /// Throws std::logic_error while unbound.
    static engine::Scene& Scene();

    /// Copies the template at `path`, named as the template, centred under `parent` (the top level for null) and
    /// active. Null, with nothing made, when no template has that path.
    static engine::GameObject* LoadUIObject(std::string_view path, engine::GameObject* parent);
    /// The template at `path`, or null.
    static const engine::GameObject* Template(std::string_view path);
    /// Whether there is a template at `path`; it is not built to tell.
    static bool HasTemplate(std::string_view path);
    /// Lets the template at `path` go, once what it was wanted for is made from it.
    static void ForgetTemplate(std::string_view path);

    /// The pixel format that a texture quality level asks for.
    enum class TextureFormat { RGBA32, RGBAHalf, RGBA4444 };
    static TextureFormat FormatForLevel(int level);
    /// A texture of that size from PNG or JPEG bytes. The renderer keeps every texture as 8-bit RGBA whatever the
    /// quality level asks for. Null when the bytes are no picture or not of that size.
    static std::shared_ptr<engine::Texture> CreateTexture(int width, int height, std::span<const std::byte> bytes);

    static engine::GameObject* GetChild(const engine::GameObject* object, std::string_view path);
    template <class T>
    static T& AddMissingComponent(engine::GameObject& object) {
        return object.GetOrAdd<T>();
    }
    /// On the component's object, then on its ancestors.
    template <class T>
    static T* GetComponentOrInParent(const engine::Component& component) {
        return component.Owner().GetInParent<T>().Get();
    }

private:
    static inline engine::Scene* scene_ = nullptr;
    static inline UITemplateSource* templates_ = nullptr;
};

}  // namespace PELQ
