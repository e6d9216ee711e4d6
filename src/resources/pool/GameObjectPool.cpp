/*
 * Reuses copies of one prefab instead of making a new one for each use. One list refers to the
 * copies made, the other to those waiting for reuse; Spawn takes from the waiting list and Unspawn
 * puts back. The references can outlive their objects, so Get is checked for null before an object
 * is used.
 */
#include "resources/pool/GameObjectPool.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace PELQ {

void GameObjectPoolId::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("id", id);
}

GameObjectPool::GameObjectPool(const engine::GameObject& prefab, int preNum, int id) : id_(id), prefabAsset(prefab) {
    // Must come after id_ and prefabAsset are set, since Make reads both.
    PrePopulate(preNum);
}

engine::GameObject& GameObjectPool::Make() {
    engine::GameObject& instance = prefabAsset->GetScene().Copy(*prefabAsset);
    // Marks the copy with its pool's id; a copy that already has the component gets its id
    // overwritten.
    instance.GetOrAdd<GameObjectPoolId>().id = id_;
    allObjects.emplace_back(instance);
    return instance;
}

void GameObjectPool::PrePopulate(int num) {
    for (int i = 0; i < num; ++i) unActiveObjects.emplace_back(Make());
}

engine::GameObject& GameObjectPool::Spawn() {
    engine::GameObject* instance = nullptr;
    // Takes the longest-waiting copy first and drops references whose object is gone. A new copy
    // is made only when no live one is left.
    while (!unActiveObjects.empty() && !instance) {
        instance = unActiveObjects.front().Get();
        unActiveObjects.erase(unActiveObjects.begin());
    }
    if (!instance) instance = &Make();
    // Unspawn does not change the active state, so a reused copy may still be active.
    if (!instance->ActiveSelf()) instance->SetActive(true);
    return *instance;
}

void GameObjectPool::Unspawn(engine::GameObject* instance) {
    if (!instance) return;
    const bool held = std::find(unActiveObjects.begin(), unActiveObjects.end(), instance) != unActiveObjects.end();
    // An instance that is already waiting is destroyed rather than listed again; two entries would
    // let Spawn hand one object to two users.
    if (unActiveObjects.size() > static_cast<std::size_t>(maxAvailableCount) || held) {
        UnspawnAndDestory(instance);
        return;
    }
    unActiveObjects.emplace_back(*instance);
}

void GameObjectPool::UnspawnAndDestory(engine::GameObject* instance) {
    if (!instance) return;
    // Both lists are cleaned before the object is destroyed, while Get can still match it.
    std::erase_if(allObjects, [&](const auto& ref) { return ref.Get() == instance; });
    std::erase_if(unActiveObjects, [&](const auto& ref) { return ref.Get() == instance; });
    instance->Destroy();
}

void GameObjectPool::UnspawnAllAndDestroy() {
    for (const auto& instance : allObjects) {
        // This reaches the copies in use as well as the waiting ones.
        if (engine::GameObject* live = instance.Get()) live->Destroy();
    }
    allObjects.clear();
}

// Destroys only the waiting copies; those in use stay in allObjects and can still be returned.
void GameObjectPool::DestoryAvailable() {
    // The prefab may be gone by now, in which case the log shows an empty name.
    const std::string name = prefabAsset ? prefabAsset->Name() : "";
    while (!unActiveObjects.empty()) {
        engine::GameObject* instance = unActiveObjects.front().Get();
        unActiveObjects.erase(unActiveObjects.begin());
        if (!instance) continue;
        std::erase_if(allObjects, [&](const auto& ref) { return ref.Get() == instance; });
        base::LogInfo("Destory obj from pool: " + name);
        instance->Destroy();
    }
}

// Moves only the waiting copies under `parent`; those in use keep their place in the scene.
void GameObjectPool::HideInHierarchy(engine::GameObject& parent) {
    for (const auto& instance : unActiveObjects) {
        if (engine::GameObject* live = instance.Get()) live->SetParent(&parent);
    }
}

std::string GameObjectPool::ToString() const {
    return fmt::format("Name:{} Total:{} unActiveObjects:{}", prefabAsset ? prefabAsset->Name() : "", TotalCount(),
                       AvailableCount());
}

}  // namespace PELQ
