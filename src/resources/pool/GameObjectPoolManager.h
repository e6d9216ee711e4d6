#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "resources/loader/Asset.h"
#include "resources/pool/GameObjectPool.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace PELQ {

/// Owns one pool per template, knows which resource path registered which template, spawns by path or by template,
/// and parks idle instances under the hidden, inactive holder "cache". It lives on an object of its own; both
/// objects are kept across scene loads.
class GameObjectPoolManager : public engine::Component {
public:
    /// The manager of the scene, made on an object "GameObjectPoolManager" when there is none.
    static GameObjectPoolManager& Instance(engine::Scene& scene);

    ~GameObjectPoolManager() override;

    /// `asset` is the template loaded for the path; none when what was loaded is not a scene object.
    GameObjectPool* Regist(std::string_view resourcePath, int preNum, const engine::GameObject* asset);
    GameObjectPool* CreateGameObjectPool(const engine::GameObject* prefab, int num);
    engine::GameObject* Spawn(std::string_view resourcePath);
    engine::GameObject* Spawn(const engine::GameObject& prefab);
    /// Spawns by path, loading and registering the path's template first when it is new.
    engine::GameObject* GetGameObjectDirect(std::string_view path);
    /// The same with an asynchronous load; `finishCallback` gets the instance, or none when the load found nothing.
    void GetGameObjectAsync(std::string_view path, std::function<void(engine::GameObject*)> finishCallback);
    bool IsGameObjectCached(std::string_view path) const { return resourcePools.Contains(path); }
    void Unspawn(engine::GameObject* instance);
    /// After `duration` seconds of scaled time, when the instance still exists.
    void Unspawn(engine::GameObject* instance, float duration);
    void UnspawnAndDestory(engine::GameObject* instance);
    void UnspawnAndDestory(engine::GameObject* instance, float duration);
    void UnRegist(std::string_view resourcePath);
    void DestoryGameObjectPool(const engine::GameObject& prefab);
    void ReducePoolSize();
    /// Forgets every path and destroys every pool with its instances; the manager and its holder stay.
    void Release();

    engine::GameObject& tranCache() const { return *cache_; }

protected:
    void OnCreated() override;

private:
    struct AssetCounter {
        engine::Ref<const engine::GameObject> prefab;
        int count = 0;
    };
    /// A template keeps its pool's id here rather than on itself, because templates belong to their loader.
    struct PrefabId {
        engine::Ref<const engine::GameObject> prefab;
        int id = 0;
    };

    GameObjectPool* TryGetPool(const engine::GameObject& object) const;
    /// Registers the asset loaded for a new path; none when it is not a template.
    void RegistLoaded(std::string_view path, const AssetRef& asset);

    engine::Ref<engine::GameObject> cache_;
    std::map<int, std::unique_ptr<GameObjectPool>> gameObjectPools;
    std::vector<PrefabId> prefabIds_;
    base::OrderedMap<std::string, AssetCounter> resourcePools;
    int nextId_ = 1;
};

}  // namespace PELQ
