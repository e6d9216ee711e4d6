#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/routines/Routine.h"
#include "resources/loader/Asset.h"

namespace engine {
class Scene;
}

namespace PELQ {

/// The reference-counted cache in front of the built-in store: a path is asked of the store once while it is in use,
/// and every further load of it only counts a reference. Paths are cached with ".ab" taken out of them.
class InnerResourceManager {
public:
    using Act = std::function<void(const std::string& path, const AssetRef& asset)>;

    InnerResourceManager(BuiltInResources& store, engine::Scene& scene);
    ~InnerResourceManager();
    InnerResourceManager(const InnerResourceManager&) = delete;
    InnerResourceManager& operator=(const InnerResourceManager&) = delete;

    static std::string Normalise(std::string_view path);

    /// The cached single asset; counts nothing.
    AssetRef GetResource(std::string_view path) const;
    AssetRef Load(std::string_view path);
    AssetArray LoadAll(std::string_view path);
    /// Answers at once for a cached path; otherwise asks the store on the next frame and caches what it gave, even
    /// nothing.
    void LoadAsync(std::string_view path, Act act);
    /// Drops one reference of the path exactly as given.
    void UnloadResource(std::string_view path);
    void Release() { assetContainer.clear(); }

    /// The references counted for a path, 0 when it is not cached.
    int Count(std::string_view path) const;

private:
    struct ObjectCounter {
        std::variant<std::monostate, AssetRef, AssetArray> resource;
        int count = 1;
    };

    engine::Routine LoadLater(std::string path, Act act);

    BuiltInResources& store_;
    engine::Scene& scene_;
    std::map<std::string, ObjectCounter, std::less<>> assetContainer;
    /// Tells a load that finishes after this cache has gone to do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace PELQ
