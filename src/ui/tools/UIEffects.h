#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace PELQ {

/// Effects by resource path from the shared object pools, whose pool is made from the template on first use.
class UIEffects {
public:
    /// An active instance, or null when no template has that path.
    static engine::GameObject* Spawn(engine::Scene& scene, std::string_view path);
};

}  // namespace PELQ
