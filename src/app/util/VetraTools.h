#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace PELQ {

/// Places loaded or pooled objects under a parent: plainly, centred, or stretched over it; sets a subtree's render
/// layer; maps a world position between views.
class VetraTools {
public:
    /// Re-parents with the local placement reset: no offset, no rotation, scale 1.
    static void SetParent(engine::GameObject& trans, engine::GameObject* parent);
    /// Centred on the parent, keeping the absolute width and height of its size delta.
    static void SetCenterParent(engine::GameObject& trans, engine::GameObject* parent);
    /// Covering the parent exactly.
    static void SetFullScreenParent(engine::GameObject& trans, engine::GameObject* parent);
    /// Sets the render layer of `trans` and of its whole subtree, depth first.
    static void SetLayer(int layer, engine::GameObject& trans);
    /// Projects `position` to a screen point through the view of `threeCamera`, and turns that point back into a
    /// world position through the view of `uiCamera`.
    static engine::Vec2 WorldToScreenPosition(engine::Vec2 position, const engine::Scene& threeCamera,
                                              const engine::Scene& uiCamera);
    /// The names from the child of the top-level object down to this one; a top-level object gives empty text.
    static std::string GetTransformPath(const engine::GameObject& transform);
};

}  // namespace PELQ
