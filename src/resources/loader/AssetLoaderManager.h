#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "resources/loader/InnerResourceManager.h"

namespace PELQ {

/// The one front through which the client takes assets from the built-in store: a blocking load of one asset or of
/// everything at a path, and an asynchronous load in which all requests for a path that arrive while it loads share
/// one request of the store and are answered together, in the order they were made.
class AssetLoaderManager {
public:
    /// Takes (the path as the caller gave it, the asset or nothing).
    using Void_STR_VetraEngineObject = std::function<void(const std::string&, const AssetRef&)>;

    /// The front that start-up made; throws base::MissingError before.
    static AssetLoaderManager& Instance();
    static bool Exists() { return instance_ != nullptr; }

    AssetLoaderManager(BuiltInResources& store, engine::Scene& scene);
    ~AssetLoaderManager();
    AssetLoaderManager(const AssetLoaderManager&) = delete;
    AssetLoaderManager& operator=(const AssetLoaderManager&) = delete;

    AssetRef LoadResourceBlock(std::string_view resourcePath) { return innerResourceManager.Load(resourcePath); }
    AssetArray LoadAllResourceBlock(std::string_view resourcePath) {
        return innerResourceManager.LoadAll(resourcePath);
    }
    void LoadResourceAsync(std::string_view resourcePath, Void_STR_VetraEngineObject asyncCallBack);
    AssetRef GetResource(std::string_view resourcePath) const { return innerResourceManager.GetResource(resourcePath); }
    void UnloadResource(std::string_view resourcePath) { innerResourceManager.UnloadResource(resourcePath); }
    /// Empties the cache and forgets the requests still waiting, then lets the engine free what nothing holds.
    void Release();

    const InnerResourceManager& inner() const { return innerResourceManager; }
    bool IsLoading(std::string_view resourcePath) const { return loadingCallbackList.contains(resourcePath); }

private:
    void HandlerAsyncCallBack(const std::string& resourcePath, const AssetRef& asset);

    static inline AssetLoaderManager* instance_ = nullptr;
    BuiltInResources& store_;
    InnerResourceManager innerResourceManager;
    std::map<std::string, std::vector<Void_STR_VetraEngineObject>, std::less<>> loadingCallbackList;
};

}  // namespace PELQ
