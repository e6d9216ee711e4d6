/*
 * Builds the template paths of a fight's effects and handles their stay outside the object pool. A
 * caller gets a path from one of the template functions, hands it to Spawn, may fill the instance
 * through PlayFrames, and gives it back with Unspawn. Spawn can return null, so its result must be
 * tested before the other calls.
 */
#include "battle/view/BattleEffects.h"

#include "app/util/VetraTools.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/FrameAnimation.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/pool/GameObjectPoolManager.h"

namespace PELQ {

namespace {

constexpr std::string_view kFolder = "ui/model/";
constexpr std::string_view kFrameEffect = "frame-effect";

// An empty prefab falls back to the shared frame effect: kind "fly" with no prefab gives
// "ui/model/fly/frame-effect".
std::string Under(std::string_view kind, std::string_view prefab) {
    return std::string(kFolder) + std::string(kind) + "/" + std::string(prefab.empty() ? kFrameEffect : prefab);
}

}  // namespace

std::string BattleEffects::ReleaseTemplate() {
    return Under("skill_release", "");
}
std::string BattleEffects::FlyTemplate(std::string_view projectEffect) {
    return Under("fly", projectEffect);
}
std::string BattleEffects::HitTemplate(std::string_view hitPrefab) {
    return Under("skill_hit", hitPrefab);
}
std::string BattleEffects::BuffTemplate(std::string_view prefab) {
    return Under("buff", prefab);
}

engine::GameObject* BattleEffects::Spawn(std::string_view templatePath, engine::GameObject& anchor) {
    engine::GameObject* effect = GameObjectPoolManager::Instance(anchor.GetScene()).GetGameObjectDirect(templatePath);
    if (!effect) return nullptr;
    // Placed before it is switched on, so an inactive instance first shows at the anchor.
    VetraTools::SetCenterParent(*effect, &anchor);
    effect->SetActive(true);
    return effect;
}

int BattleEffects::PlayFrames(engine::GameObject& effect, std::string_view atlasName, bool loop) {
    engine::Ref<engine::FrameAnimation> frames = effect.GetInChildren<engine::FrameAnimation>();
    // An effect without a frame animation plays nothing and reports 0 frames, which callers must
    // allow for when deriving a duration.
    if (!frames) return 0;
    frames->SetFrames(SpritePackerManager::Instance().GetSprites(atlasName));
    frames->SetLoop(loop);
    frames->Play();
    return frames->FrameCount();
}

void BattleEffects::Unspawn(engine::GameObject& effect, float seconds) {
    GameObjectPoolManager::Instance(effect.GetScene()).Unspawn(&effect, seconds);
}

void BattleEffects::Unspawn(engine::GameObject& effect) {
    GameObjectPoolManager::Instance(effect.GetScene()).Unspawn(&effect);
}

}  // namespace PELQ
