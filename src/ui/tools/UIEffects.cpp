#include "ui/tools/UIEffects.h"

#include "engine/scene/GameObject.h"
#include "resources/pool/GameObjectPoolManager.h"
#include "ui/tools/UITools.h"

namespace PELQ {

engine::GameObject* UIEffects::Spawn(engine::Scene& scene, std::string_view path) {
    GameObjectPoolManager& pools = GameObjectPoolManager::Instance(scene);
    if (!pools.IsGameObjectCached(path)) {
        // The pool marks what it copies from, so it gets a parked copy of its own rather than the shared template.
        engine::GameObject* source = UITools::LoadUIObject(path, &pools.tranCache());
        if (!source) return nullptr;
        source->SetActive(false);
        pools.Regist(path, 1, source);
    }
    return pools.Spawn(path);
}

}  // namespace PELQ
