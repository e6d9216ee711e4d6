#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace PELQ {

/// Marks an instance, and the template it was made from, with the id of the pool they belong to.
class GameObjectPoolId : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    int id = -1;
};

/// Instances of one template, parked when idle and reused oldest first.
class GameObjectPool {
public:
    static constexpr int maxAvailableCount = 50;

    GameObjectPool(const engine::GameObject& prefab, int preNum, int id);
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;

    void PrePopulate(int num);
    /// An idle instance, or a new one, active. Its parent is left as it was.
    engine::GameObject& Spawn();
    /// Back to the idle list; destroyed when the list is full or already holds it.
    void Unspawn(engine::GameObject* instance);
    void UnspawnAndDestory(engine::GameObject* instance);
    void UnspawnAllAndDestroy();
    void DestoryAvailable();
    void HideInHierarchy(engine::GameObject& parent);

    const engine::GameObject* GetPrefab() const { return prefabAsset.Get(); }
    int id() const { return id_; }
    int TotalCount() const { return static_cast<int>(allObjects.size()); }
    int AvailableCount() const { return static_cast<int>(unActiveObjects.size()); }
    std::string ToString() const;

private:
    engine::GameObject& Make();

    int id_ = -1;
    engine::Ref<const engine::GameObject> prefabAsset;
    std::vector<engine::Ref<engine::GameObject>> allObjects;
    std::vector<engine::Ref<engine::GameObject>> unActiveObjects;
};

}  // namespace PELQ
