#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "resources/atlas/SpritePacker.h"

namespace PELQ {

/// Caches one atlas per name: loaded at its first request, kept until it is unloaded or the client returns to login.
/// A load that found nothing is cached like one that did.
class SpritePackerManager {
public:
    static SpritePackerManager& Instance();

    std::shared_ptr<const engine::Sprite> GetSprite(std::string_view atlasName, std::string_view spriteName);
    /// Every sprite of the atlas, for the frames of an effect animation.
    std::vector<std::shared_ptr<const engine::Sprite>> GetSprites(std::string_view atlasName);
    void UnLoadAtlas(std::string_view atlasName);
    /// Unloads the effect atlases, which the next request loads again.
    void UnLoadSkillAtlas();
    void Release();

    bool IsLoaded(std::string_view atlasName) const { return spritePackers.Contains(atlasName); }

private:
    SpritePacker& LoadTex(std::string_view atlasName);

    base::OrderedMap<std::string, std::unique_ptr<SpritePacker>> spritePackers;
};

}  // namespace PELQ
