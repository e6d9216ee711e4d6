#include "ui/tools/UITools.h"

#include <stdexcept>

#include "app/util/VetraTools.h"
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
    VetraTools::SetCenterParent(object, parent);
    object.SetActive(true);
    return &object;
}

const engine::GameObject* UITools::Template(std::string_view path) {
    Scene();
    return templates_->Template(path);
}

engine::GameObject* UITools::GetChild(const engine::GameObject* object, std::string_view path) {
    if (!object) return nullptr;
    return object->Find(path).Get();
}

}  // namespace PELQ
