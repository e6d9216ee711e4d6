/*
 * Turns a resource path or a template into pooled instances and takes those instances back. A path
 * leads through resourcePools to its template, the template or an instance leads through
 * TryGetPool to a pool id, and the id leads to the pool in gameObjectPools. A path has to be
 * registered before Spawn can use it; GetGameObjectDirect and GetGameObjectAsync load and register
 * a new path themselves. Registrations are counted per path, and UnRegist destroys the pool when
 * the last one goes. Returned instances are moved under cache_, which OnCreated has to set before
 * the first pool is made.
 */
#include "resources/pool/GameObjectPoolManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/PELQDebug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "resources/loader/AssetLoaderManager.h"

namespace PELQ {

GameObjectPoolManager& GameObjectPoolManager::Instance(engine::Scene& scene) {
    // Inactive objects are searched too; otherwise a manager on a deactivated object would be
    // missed and a second one made with its own pools.
    if (auto found = scene.FindComponent<GameObjectPoolManager>(engine::Inactive::Include)) return *found;
    engine::GameObject& holder = scene.Create("GameObjectPoolManager");
    scene.KeepAcrossLoads(holder);
    return holder.Add<GameObjectPoolManager>();
}

GameObjectPoolManager::~GameObjectPoolManager() = default;

void GameObjectPoolManager::OnCreated() {
    engine::GameObject& holder = GetScene().Create("cache");
    holder.SetActive(false);
    GetScene().KeepAcrossLoads(holder);
    cache_ = holder;
}

// An object with a GameObjectPoolId is looked up by the id it carries, one without it by its
// address among the registered templates. Ids given to pools start at 1, so a tag still at its
// default of -1 finds no pool, and neither does the id of a pool that has been destroyed.
GameObjectPool* GameObjectPoolManager::TryGetPool(const engine::GameObject& object) const {
    int id = 0;
    if (const auto tag = object.Get<GameObjectPoolId>()) {
        id = tag->id;
    } else {
        const auto known = std::find_if(prefabIds_.begin(), prefabIds_.end(),
                                        [&](const PrefabId& entry) { return entry.prefab.Get() == &object; });
        if (known == prefabIds_.end()) return nullptr;
        id = known->id;
    }
    const auto found = gameObjectPools.find(id);
    return found == gameObjectPools.end() ? nullptr : found->second.get();
}

// A known path adds one to its count and keeps the template stored first, so `asset` is then
// ignored. The result is null when the path has no living template, although the path itself stays
// registered.
GameObjectPool* GameObjectPoolManager::Regist(std::string_view resourcePath, int preNum,
                                              const engine::GameObject* asset) {
    const engine::GameObject* prefab = nullptr;
    if (const auto counter = resourcePools.Find(resourcePath)) {
        counter->count += 1;
        prefab = counter->prefab.Get();
    } else {
        resourcePools.Set(resourcePath, AssetCounter{engine::Ref<const engine::GameObject>(asset), preNum});
        prefab = asset;
    }
    return CreateGameObjectPool(prefab, preNum);
}

GameObjectPool* GameObjectPoolManager::CreateGameObjectPool(const engine::GameObject* prefab, int num) {
    if (!prefab) {
        PELQDebug::LogWarning("error! fail to run GameObjectPoolManager.New( null )");
        return nullptr;
    }
    // One template has one pool: a repeated call returns the existing pool and `num` has no
    // effect, so two paths with the same template share it.
    if (GameObjectPool* existing = TryGetPool(*prefab)) return existing;
    const int id = nextId_++;
    // Drops the entries of templates that no longer exist, so the list does not grow with them.
    // Their pools stay in gameObjectPools, where the ids on their instances still find them.
    std::erase_if(prefabIds_, [](const PrefabId& entry) { return !entry.prefab; });
    prefabIds_.push_back({engine::Ref<const engine::GameObject>(prefab), id});
    auto pool = std::make_unique<GameObjectPool>(*prefab, num, id);
    pool->HideInHierarchy(*cache_);
    // The plain pointer is taken first because `pool` is empty once it has been moved into the
    // map.
    GameObjectPool* made = pool.get();
    gameObjectPools.emplace(id, std::move(pool));
    return made;
}

engine::GameObject* GameObjectPoolManager::Spawn(std::string_view resourcePath) {
    const auto counter = resourcePools.Find(resourcePath);
    if (!counter) {
        base::LogError("Pool error! It has not exist the resource pool " + std::string(resourcePath));
        return nullptr;
    }
    // A registered path can still have no template, either because the loaded asset was of another
    // kind or because the template has since been destroyed.
    const engine::GameObject* prefab = counter->prefab.Get();
    if (!prefab) {
        base::LogError("Object " + std::string(resourcePath) + " doesnt exsit in ObjectPoolManager List.");
        return nullptr;
    }
    return Spawn(*prefab);
}

engine::GameObject* GameObjectPoolManager::Spawn(const engine::GameObject& prefab) {
    if (GameObjectPool* pool = TryGetPool(prefab)) return &pool->Spawn();
    base::LogError("Object " + prefab.Name() + " doesnt exsit in ObjectPoolManager List.");
    return nullptr;
}

// An asset that is not a template is registered with none. The path then counts as cached, so
// later requests skip the load and get null from Spawn.
void GameObjectPoolManager::RegistLoaded(std::string_view path, const AssetRef& asset) {
    const bool isTemplate = asset->kind == Asset::Kind::Template;
    Regist(path, 1, isTemplate ? asset->prefab.Get() : nullptr);
}

engine::GameObject* GameObjectPoolManager::GetGameObjectDirect(std::string_view path) {
    if (!IsGameObjectCached(path)) {
        const AssetRef asset = AssetLoaderManager::Instance().LoadResourceBlock(path);
        // A failed load registers nothing, so the next call for this path tries to load it again.
        if (!asset) return nullptr;
        RegistLoaded(path, asset);
    }
    return Spawn(path);
}

void GameObjectPoolManager::GetGameObjectAsync(std::string_view path,
                                               std::function<void(engine::GameObject*)> finishCallback) {
    // For a cached path the callback runs before this method returns, so callers must be ready for
    // both an immediate and a later answer.
    if (IsGameObjectCached(path)) {
        engine::GameObject* instance = Spawn(path);
        if (finishCallback) finishCallback(instance);
        return;
    }
    const engine::Ref<GameObjectPoolManager> self(this);
    AssetLoaderManager::Instance().LoadResourceAsync(
        path, [self, finishCallback = std::move(finishCallback)](const std::string& loaded, const AssetRef& asset) {
            // The answer may come after a return to login has destroyed the manager.
            if (!self) return;
            engine::GameObject* instance = nullptr;
            if (asset) {
                self->RegistLoaded(loaded, asset);
                instance = self->Spawn(loaded);
            }
            if (finishCallback) finishCallback(instance);
        });
}

void GameObjectPoolManager::Unspawn(engine::GameObject* instance) {
    if (!instance) return;
    if (GameObjectPool* pool = TryGetPool(*instance)) {
        // The parent is changed before the pool gets the instance, because the pool may destroy
        // it, for example when its idle list is full.
        instance->SetParent(cache_.Get());
        pool->Unspawn(instance);
        return;
    }
    PELQDebug::LogWarning(fmt::format("ObjectPoolManager.Unspawn: {}; pool not Registed!", instance->Name()));
    // An instance that belongs to no pool is destroyed, since nothing would ever reuse it.
    instance->Destroy();
}

void GameObjectPoolManager::UnspawnAndDestory(engine::GameObject* instance) {
    if (!instance) return;
    if (GameObjectPool* pool = TryGetPool(*instance)) {
        instance->SetParent(cache_.Get());
        pool->UnspawnAndDestory(instance);
        return;
    }
    PELQDebug::LogWarning(fmt::format("ObjectPoolManager.UnspawnAndDestory: {}; pool not Registed!", instance->Name()));
    instance->Destroy();
}

void GameObjectPoolManager::Unspawn(engine::GameObject* instance, float duration) {
    // The reference tells at the end of the delay whether the instance still exists, which a plain
    // pointer could not. A delay of zero or less returns the instance at once, without a timer.
    const engine::Ref<engine::GameObject> held(instance);
    if (duration <= 0) {
        if (held) Unspawn(held.Get());
        return;
    }
    Invoke(duration, [this, held] {
        if (held) Unspawn(held.Get());
    });
}

void GameObjectPoolManager::UnspawnAndDestory(engine::GameObject* instance, float duration) {
    const engine::Ref<engine::GameObject> held(instance);
    if (duration <= 0) {
        if (held) UnspawnAndDestory(held.Get());
        return;
    }
    Invoke(duration, [this, held] {
        if (held) UnspawnAndDestory(held.Get());
    });
}

void GameObjectPoolManager::UnRegist(std::string_view resourcePath) {
    const auto counter = resourcePools.Find(resourcePath);
    if (!counter) return;
    // The test sees the count before it is lowered. With a count of 2 the first call leaves 1 and
    // returns; the second sees 1 and goes on to destroy the pool and forget the path.
    if (counter->count-- != 1) return;
    if (const engine::GameObject* prefab = counter->prefab.Get()) DestoryGameObjectPool(*prefab);
    resourcePools.Remove(resourcePath);
}

void GameObjectPoolManager::DestoryGameObjectPool(const engine::GameObject& prefab) {
    GameObjectPool* pool = TryGetPool(prefab);
    if (!pool) return;
    pool->UnspawnAllAndDestroy();
    // The id is copied while the pool is alive, because erasing the map entry deletes the pool and
    // leaves `pool` dangling.
    const int id = pool->id();
    std::erase_if(prefabIds_, [id](const PrefabId& entry) { return entry.id == id; });
    gameObjectPools.erase(id);
}

// Destroys idle instances only. Pools, ids and path registrations stay, so spawning goes on and
// makes new instances as needed.
void GameObjectPoolManager::ReducePoolSize() {
    base::LogInfo(fmt::format("Total gameObjectPools count = {}, ReducePoolSize!", gameObjectPools.size()));
    for (const auto& [id, pool] : gameObjectPools) pool->DestoryAvailable();
}

// nextId_ is not reset, so an id handed out before the release cannot lead to a pool made after
// it.
void GameObjectPoolManager::Release() {
    resourcePools.Clear();
    for (const auto& [id, pool] : gameObjectPools) pool->UnspawnAllAndDestroy();
    gameObjectPools.clear();
    prefabIds_.clear();
}

}  // namespace PELQ
