#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace PELQ {

/// The effects of a fight: frame animations and projectiles taken from the object pool by template path, placed on a
/// fighter's anchor and given back to the pool after their time. A template that does not load is skipped.
class BattleEffects {
public:
    /// The templates, under the interface's template folder.
    static std::string ReleaseTemplate();
    static std::string FlyTemplate(std::string_view projectEffect);
    static std::string HitTemplate(std::string_view hitPrefab);
    static std::string BuffTemplate(std::string_view prefab);

    /// An instance of the template centred under `anchor`, or null.
    static engine::GameObject* Spawn(std::string_view templatePath, engine::GameObject& anchor);
    /// Gives the effect the sprites of `atlasName` as frames and plays them from the first; the frame count.
    static int PlayFrames(engine::GameObject& effect, std::string_view atlasName, bool loop);
    static void Unspawn(engine::GameObject& effect, float seconds);
    static void Unspawn(engine::GameObject& effect);
};

}  // namespace PELQ
