/*
 * Holds the scene and the template source that the interface is bound to, and makes live objects
 * by copying prototypes into that scene. Bind has to come before any template call, since Scene()
 * throws while unbound. Neither pointer is owned, so both objects must outlive the binding.
 * Texture creation and child lookup work without it.
 */
#include "ui/tools/UITools.h"

#include <stdexcept>

#include "app/util/VetraTools.h"
#include "base/Log.h"
#include "engine/assets/ImageCodec.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Scene.h"

namespace PELQ {

void UITools::Bind(engine::Scene& scene, UITemplateSource& templates) {
    scene_ = &scene;
    templates_ = &templates;
}

void UITools::Unbind() {
    scene_ = nullptr;
    templates_ = nullptr;
}

engine::Scene& UITools::Scene() {
    if (!scene_) throw std::logic_error("the interface has no scene: UITools::Bind was not called");
    return *scene_;
}

engine::GameObject* UITools::LoadUIObject(std::string_view path, engine::GameObject* parent) {
    engine::Scene& scene = Scene();
    const engine::GameObject* prototype = templates_->Template(path);
    if (!prototype) return nullptr;
    engine::GameObject& object = scene.Copy(*prototype, parent);
    object.SetName(prototype->Name());
    VetraTools::SetLayer(engine::GameObject::LayerFromName("UI"), object);
    VetraTools::SetCenterParent(object, parent);
    object.SetActive(true);
    return &object;
}

const engine::GameObject* UITools::Template(std::string_view path) {
    // Called for its check alone: it throws while unbound, before `templates_` is dereferenced.
    // Both pointers are set and cleared together, so testing one covers the other.
    Scene();
    return templates_->Template(path);
}

bool UITools::HasTemplate(std::string_view path) {
    Scene();
    return templates_->Has(path);
}

void UITools::ForgetTemplate(std::string_view path) {
    Scene();
    templates_->Forget(path);
}

UITools::TextureFormat UITools::FormatForLevel(int level) {
    if (level == 0) return TextureFormat::RGBA32;
    if (level == 1) return TextureFormat::RGBAHalf;
    // Takes every level other than 0 and 1, negative ones included.
    return TextureFormat::RGBA4444;
}

std::shared_ptr<engine::Texture> UITools::CreateTexture(int width, int height, std::span<const std::byte> bytes) {
    auto image = engine::DecodeImage(bytes);
    if (!image) return nullptr;
    // The size is a check, not a request to scale: a 128x128 picture asked for as 64x64 is logged
    // and refused.
    if (image->width != width || image->height != height) {
        base::LogError("a texture of " + std::to_string(width) + "x" + std::to_string(height) + " got a picture of " +
                       std::to_string(image->width) + "x" + std::to_string(image->height));
        return nullptr;
    }
    return engine::Texture::FromImage("created", std::move(*image));
}

engine::GameObject* UITools::GetChild(const engine::GameObject* object, std::string_view path) {
    // Null passes through, so the result of one lookup can be handed straight to the next.
    if (!object) return nullptr;
    return object->Find(path).Get();
}

}  // namespace PELQ
