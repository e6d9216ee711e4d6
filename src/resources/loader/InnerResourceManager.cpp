/*
 * Keeps one map from path to a counted entry, which holds either a single asset or an array. The
 * blocking loads and the asynchronous one share it: a hit raises the count, a miss asks the store
 * and enters the result with a count of 1. UnloadResource is the counterpart of a load and erases
 * the entry when its count reaches 0.
 */
#include "resources/loader/InnerResourceManager.h"

#include "app/time/RunCoroutine.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/routines/Routine.h"

namespace PELQ {
namespace {

void NotFound(std::string_view path) {
    base::LogError(std::string(path) + "\t file not exist! LoadResourceBlock()");
}

}  // namespace

InnerResourceManager::InnerResourceManager(BuiltInResources& store, engine::Scene& scene)
    : store_(store), scene_(scene) {}

// Waiting routines hold their own share of this flag; once it is false they end without touching
// the members, which are gone by then.
InnerResourceManager::~InnerResourceManager() {
    *alive_ = false;
}

// "ui/main.ab" and "ui/main" become the same key and so share one entry and one count.
std::string InnerResourceManager::Normalise(std::string_view path) {
    return base::Replace(path, ".ab", "");
}

AssetRef InnerResourceManager::GetResource(std::string_view path) const {
    const auto found = assetContainer.find(Normalise(path));
    if (found == assetContainer.end()) return nullptr;
    // An entry made by LoadAll holds an array, so asking for it as a single asset gives nullptr.
    const auto* single = std::get_if<AssetRef>(&found->second.resource);
    return single ? *single : nullptr;
}

AssetRef InnerResourceManager::Load(std::string_view path) {
    const std::string key = Normalise(path);
    if (const auto found = assetContainer.find(key); found != assetContainer.end()) {
        found->second.count += 1;
        const auto* single = std::get_if<AssetRef>(&found->second.resource);
        return single ? *single : nullptr;
    }
    AssetRef asset = store_.Load(key);
    if (!asset) {
        // A miss is not cached, so the next blocking load asks the store again.
        NotFound(key);
        return nullptr;
    }
    assetContainer[key] = ObjectCounter{asset, 1};
    return asset;
}

AssetArray InnerResourceManager::LoadAll(std::string_view path) {
    const std::string key = Normalise(path);
    if (const auto found = assetContainer.find(key); found != assetContainer.end()) {
        found->second.count += 1;
        const auto* all = std::get_if<AssetArray>(&found->second.resource);
        return all ? *all : AssetArray{};
    }
    AssetArray all = store_.LoadAll(key);
    if (all.empty()) {
        NotFound(key);
        return all;
    }
    assetContainer[key] = ObjectCounter{all, 1};
    return all;
}

void InnerResourceManager::LoadAsync(std::string_view path, Act act) {
    const std::string key = Normalise(path);
    if (const auto found = assetContainer.find(key); found != assetContainer.end()) {
        found->second.count += 1;
        const auto* single = std::get_if<AssetRef>(&found->second.resource);
        const AssetRef asset = single ? *single : nullptr;
        // The asset was copied out of the entry first, so a callback that unloads the path or
        // empties the cache cannot take it away.
        act(key, asset);
        return;
    }
    engine::Routine routine = LoadLater(key, std::move(act));
    RunCoroutine::Run(scene_, std::move(routine));
}

// The path is taken by value because the routine outlives the call that started it; a reference
// could dangle across the wait.
engine::Routine InnerResourceManager::LoadLater(std::string path, Act act) {
    // Copied before the wait, since afterwards `this` may be gone and only this local can tell.
    const std::shared_ptr<bool> alive = alive_;
    co_await engine::NextFrame();
    if (!*alive) co_return;
    AssetRef asset = store_.Load(path);
    // A blocking load made meanwhile has its own entry; the finished request takes its place, as a new request.
    assetContainer[path] = ObjectCounter{asset, 1};
    act(path, asset);
}

void InnerResourceManager::UnloadResource(std::string_view path) {
    const auto found = assetContainer.find(path);
    if (found == assetContainer.end()) return;
    // With a count of 2, the first call leaves 1 and keeps the entry; the second reaches 0 and
    // goes on to erase it.
    if (--found->second.count > 0) return;
    // Dropping the entry unloads a single asset at once; the engine's sweep takes templates and atlases later.
    assetContainer.erase(found);
}

int InnerResourceManager::Count(std::string_view path) const {
    const auto found = assetContainer.find(path);
    return found == assetContainer.end() ? 0 : found->second.count;
}

}  // namespace PELQ
