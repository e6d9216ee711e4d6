/*
 * Both sprite requests go through LoadTex, which returns the cached packer or loads and stores a
 * new one. The methods that unload call Destory before they drop a packer, because its destructor
 * would not give the built-in resource back.
 */
#include "resources/atlas/SpritePackerManager.h"

#include "base/Strings.h"

namespace PELQ {

SpritePackerManager& SpritePackerManager::Instance() {
    static SpritePackerManager instance;
    return instance;
}

SpritePacker& SpritePackerManager::LoadTex(std::string_view atlasName) {
    if (const auto found = spritePackers.Find(atlasName)) return **found;
    auto packer = std::make_unique<SpritePacker>();
    packer->Load(atlasName);
    // The map holds the packer by pointer, so the returned reference stays good while other
    // atlases are added, until this one is unloaded.
    return *spritePackers.Set(atlasName, std::move(packer));
}

std::shared_ptr<const engine::Sprite> SpritePackerManager::GetSprite(std::string_view atlasName,
                                                                     std::string_view spriteName) {
    return LoadTex(atlasName).GetSprite(spriteName);
}

std::vector<std::shared_ptr<const engine::Sprite>> SpritePackerManager::GetSprites(std::string_view atlasName) {
    return LoadTex(atlasName).GetCacheSprites();
}

void SpritePackerManager::UnLoadAtlas(std::string_view atlasName) {
    const auto found = spritePackers.Find(atlasName);
    if (!found) return;
    (*found)->Destory();
    spritePackers.Remove(atlasName);
}

void SpritePackerManager::UnLoadSkillAtlas() {
    // Names are collected here and removed after the walk, so the map does not change while it is
    // iterated.
    std::vector<std::string> unloaded;
    for (const auto& [name, packer] : spritePackers) {
        const std::string lower = base::ToLower(name);
        // The fragment may stand anywhere in the name and in any case: Skill_Hit_02 is an effect
        // atlas, Skill_Icon is not.
        const bool effect = lower.find("skill_release") != std::string::npos ||
                            lower.find("skill_hit") != std::string::npos || lower.find("fly") != std::string::npos ||
                            lower.find("buff") != std::string::npos;
        if (!effect) continue;
        packer->Destory();
        unloaded.push_back(name);
    }
    for (const std::string& name : unloaded) spritePackers.Remove(name);
}

void SpritePackerManager::Release() {
    for (const auto& [name, packer] : spritePackers) packer->Destory();
    spritePackers.Clear();
}

}  // namespace PELQ
