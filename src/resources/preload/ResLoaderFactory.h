#pragma once

#include "resources/preload/ResLoadMgr.h"

namespace engine {
class Scene;
}

namespace PELQ {

class AssetLoaderManager;
class GameObjectPoolManager;
class SceneLoading;

/// Makes the queue's loaders of object templates, and of scenes when scene loading is plugged in.
class ResLoaderFactory final : public LoaderFactory {
public:
    ResLoaderFactory(AssetLoaderManager& assets, GameObjectPoolManager& pools, engine::Scene& runner,
                     SceneLoading* scenes = nullptr)
        : assets_(assets), pools_(pools), runner_(runner), scenes_(scenes) {}

    std::unique_ptr<LoaderBase> Make(ELoaderType type) override;

private:
    AssetLoaderManager& assets_;
    GameObjectPoolManager& pools_;
    engine::Scene& runner_;
    SceneLoading* scenes_;
};

}  // namespace PELQ
