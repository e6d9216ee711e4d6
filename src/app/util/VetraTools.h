#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace PELQ {

/// Places loaded or pooled objects under a parent: plainly, centred, or stretched over it.
class VetraTools {
public:
    /// Re-parents with the local placement reset: no offset, no rotation, scale 1.
    static void SetParent(engine::GameObject& trans, engine::GameObject* parent);
    /// Centred on the parent, keeping the absolute width and height of its size delta.
    static void SetCenterParent(engine::GameObject& trans, engine::GameObject* parent);
    /// Covering the parent exactly.
    static void SetFullScreenParent(engine::GameObject& trans, engine::GameObject* parent);
    /// The names from the child of the top-level object down to this one; a top-level object gives empty text.
    static std::string GetTransformPath(const engine::GameObject& transform);
};

}  // namespace PELQ
