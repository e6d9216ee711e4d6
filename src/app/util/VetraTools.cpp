/*
 * Applies placement and layer settings to scene objects, converts positions between two views and
 * builds name paths. The centred and full-screen placements both start with the plain SetParent,
 * which clears offset, rotation and scale, and then set anchors and size on top of it.
 */
#include "app/util/VetraTools.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace PELQ {

void VetraTools::SetParent(engine::GameObject& trans, engine::GameObject* parent) {
    trans.SetParent(parent);
    trans.SetLocalPosition({0, 0});
    trans.SetRotation(0);
    trans.SetLocalScale({1, 1});
}

void VetraTools::SetCenterParent(engine::GameObject& trans, engine::GameObject* parent) {
    SetParent(trans, parent);
    // The delta is copied before the anchors and the size are changed. Its parts can be negative,
    // so fabs turns (-200, 80) into a size of 200 by 80.
    const engine::Vec2 delta = trans.SizeDelta();
    trans.SetAnchors({0.5F, 0.5F});
    trans.SetAnchoredPosition({0, 0});
    trans.SetSize({std::fabs(delta.x), std::fabs(delta.y)});
}

void VetraTools::SetFullScreenParent(engine::GameObject& trans, engine::GameObject* parent) {
    SetParent(trans, parent);
    trans.SetAnchoredPosition({0, 0});
    trans.SetSizeDelta({0, 0});
    trans.SetAnchors({0, 0}, {1, 1});
}

void VetraTools::SetLayer(int layer, engine::GameObject& trans) {
    trans.SetLayer(layer);
    for (engine::GameObject* child : trans.Children()) SetLayer(layer, *child);
}

engine::Vec2 VetraTools::WorldToScreenPosition(engine::Vec2 position, const engine::Scene& threeCamera,
                                               const engine::Scene& uiCamera) {
    return uiCamera.ScreenToWorldPoint(threeCamera.WorldToScreenPoint(position));
}

std::string VetraTools::GetTransformPath(const engine::GameObject& transform) {
    std::string path;
    // The walk stops at the object without a parent, so that object's name is left out. For Button
    // under Panel under Root, the path grows from "Button" to "Panel/Button" and ends there.
    for (const engine::GameObject* node = &transform; node && node->Parent(); node = node->Parent()) {
        path = path.empty() ? node->Name() : node->Name() + "/" + path;
    }
    return path;
}

}  // namespace PELQ
