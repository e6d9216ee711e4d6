#include "resources/loader/AssetLoaderManager.h"

#include "base/Checked.h"
#include "base/Log.h"

namespace PELQ {

AssetLoaderManager& AssetLoaderManager::Instance() {
    if (!instance_) base::ThrowMissing(typeid(AssetLoaderManager*));
    return *instance_;
}

AssetLoaderManager::AssetLoaderManager(BuiltInResources& store, engine::Scene& scene)
    : store_(store), innerResourceManager(store, scene) {
    instance_ = this;
}

AssetLoaderManager::~AssetLoaderManager() {
    if (instance_ == this) instance_ = nullptr;
}

void AssetLoaderManager::LoadResourceAsync(std::string_view resourcePath, Void_STR_VetraEngineObject asyncCallBack) {
    if (const auto found = loadingCallbackList.find(resourcePath); found != loadingCallbackList.end()) {
        found->second.push_back(std::move(asyncCallBack));
        return;
    }
    std::string path(resourcePath);
    loadingCallbackList[path].push_back(std::move(asyncCallBack));
    innerResourceManager.LoadAsync(
        path, [this, path](const std::string&, const AssetRef& asset) { HandlerAsyncCallBack(path, asset); });
}

void AssetLoaderManager::HandlerAsyncCallBack(const std::string& resourcePath, const AssetRef& asset) {
    const auto found = loadingCallbackList.find(resourcePath);
    if (found == loadingCallbackList.end()) {
        base::LogError("loadingCallbackList:" + resourcePath + " had be removed");
        return;
    }
    if (!asset) base::LogError("equest.asset null:" + resourcePath);
    // Taken out first, so that a callback that asks for the path again starts a new request.
    const std::vector<Void_STR_VetraEngineObject> callbacks = std::move(found->second);
    loadingCallbackList.erase(found);
    for (const auto& callback : callbacks) {
        if (callback) callback(resourcePath, asset);
    }
}

void AssetLoaderManager::Release() {
    innerResourceManager.Release();
    // The return to login has already ended the routines that these requests waited on, and their callers with them;
    // a request left here would hold every later request of its path for good.
    loadingCallbackList.clear();
    store_.UnloadUnused();
}

}  // namespace PELQ
