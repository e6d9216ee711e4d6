#pragma once

#include <memory>

#include "resources/loader/Asset.h"
#include "resources/preload/ResLoadMgr.h"

namespace PELQ {

class AssetLoaderManager;
class GameObjectPoolManager;

/// Loads one object template of a preload queue and registers it as a pooled template with one instance made in
/// advance. It reports its path as the directory, "/" and the file name without extension.
class ComResLoader : public LoaderBase {
public:
    std::any GetLoadResult() const override { return resu ? std::any(resu) : std::any(); }
    std::string GetResPath() const override;

protected:
    ComResLoader(ELoaderType type, AssetLoaderManager& assets, GameObjectPoolManager& pools)
        : LoaderBase(type, ELoaderPrior::ePrior2), assets_(assets), pools_(pools) {}

    /// False, after a warning, when there is no path to load.
    bool CheckPath() const;
    void Finish(const AssetRef& object);

    AssetLoaderManager& assets_;
    GameObjectPoolManager& pools_;
    AssetRef resu;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Loads its template asynchronously; it finishes on a later frame.
class ComResLoaderAsync : public ComResLoader {
public:
    ComResLoaderAsync(AssetLoaderManager& assets, GameObjectPoolManager& pools)
        : ComResLoader(ELoaderType::eLoadComResAsync, assets, pools) {}
    void StartLoad() override;
};

/// Loads its template blocking; it finishes inside its start.
class ComResLoaderSync : public ComResLoader {
public:
    ComResLoaderSync(AssetLoaderManager& assets, GameObjectPoolManager& pools)
        : ComResLoader(ELoaderType::eLoadComResSync, assets, pools) {}
    void StartLoad() override;
};

}  // namespace PELQ
