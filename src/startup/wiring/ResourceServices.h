#pragma once

#include <functional>

#include "resources/loader/AssetLoaderManager.h"
#include "resources/loader/EngineResources.h"
#include "resources/preload/ResLoaderFactory.h"
#include "resources/preload/SceneLoader.h"
#include "startup/GameApp.h"
#include "startup/stages/StageSeams.h"

namespace engine {
class Application;
class Templates;
}  // namespace engine

namespace PELQ {

class StageMgr;

/// The resource managers of a running client over the engine, the engine's scene loading for the preload queue and
/// the navigator, and their part in the return to login and in the answer to a low-memory warning.
class ResourceServices final : public MemoryRelief {
public:
    ResourceServices(engine::Application& app, engine::Templates& templates);
    /// Unplugs the navigator's scene loading.
    ~ResourceServices() override;
    ResourceServices(const ResourceServices&) = delete;
    ResourceServices& operator=(const ResourceServices&) = delete;

    /// Hands the stage machine its preload queue's loaders and what a return to login empties: pools, textures,
    /// atlases and assets, in that order; and lets the navigator load scenes.
    void PlugInto(StageMgr& stages);

    AssetLoaderManager& loader() { return loader_; }
    LoaderFactory& loaders() { return factory_; }

    void UnLoadSkillAtlas() override;
    void UnloadUnusedAssets() override { store_.UnloadUnused(); }

private:
    class Step final : public LoginRelease {
    public:
        explicit Step(std::function<void()> release) : release_(std::move(release)) {}
        void Release() override { release_(); }

    private:
        std::function<void()> release_;
    };

    engine::Application& app_;
    EngineResources store_;
    AssetLoaderManager loader_;
    EngineSceneLoading scenes_;
    ResLoaderFactory factory_;
    Step pools_;
    Step textures_;
    Step atlases_;
    Step assets_;
};

}  // namespace PELQ
