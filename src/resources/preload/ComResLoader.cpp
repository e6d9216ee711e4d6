/*
 * Loads one template for the preload queue and hands it to the pool manager under its path. Both
 * kinds of loader check the path, load through the asset loader and end in Finish, which registers
 * the asset, keeps it as the result and tells the queue.
 */
#include "resources/preload/ComResLoader.h"

#include <fmt/format.h>

#include "app/time/TimeUtil.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/PELQDebug.h"
#include "engine/scene/Ref.h"
#include "resources/loader/AssetLoaderManager.h"
#include "resources/pool/GameObjectPoolManager.h"

namespace PELQ {

// Only the file name loses its last extension, so dots in directories stay: "ui/panel.v2.prefab"
// gives "ui/panel.v2". A name without a directory gains a leading slash: "hero.prefab" gives
// "/hero".
std::string ComResLoader::GetResPath() const {
    const std::size_t slash = resName.rfind('/');
    const std::string directory = slash == std::string::npos ? "" : resName.substr(0, slash);
    std::string file = slash == std::string::npos ? resName : resName.substr(slash + 1);
    if (const std::size_t dot = file.rfind('.'); dot != std::string::npos) file.resize(dot);
    return directory + "/" + file;
}

bool ComResLoader::CheckPath() const {
    if (!resName.empty()) return true;
    PELQDebug::LogWarning("error! resName is empty in ComResLoader ");
    return false;
}

void ComResLoader::Finish(const AssetRef& object) {
    if (object) {
        pools_.Regist(resName, 1, object->kind == Asset::Kind::Template ? object->prefab.Get() : nullptr);
    } else {
        base::LogError(fmt::format("{} \t Load Failed:{}", base::ToString(RealTime::time()), resName));
    }
    // The result is stored before the callback because the queue reads it through GetLoadResult
    // during that call.
    resu = object;
    // The queue may release this loader inside the call, and sysCB with it. The local copy keeps
    // the running function alive, and no member may be used after it.
    const Void_LoaderBase done = sysCB;
    if (done) done(*this);
}

void ComResLoaderAsync::StartLoad() {
    if (!CheckPath()) {
        // An empty path still finishes, since the queue waits for each loader of a band before it
        // starts the next.
        Finish(nullptr);
        return;
    }
    // The queue drops its loaders when it is shut down; a late answer then has nobody to tell.
    const std::weak_ptr<bool> alive = alive_;
    assets_.LoadResourceAsync(resName, [this, alive](const std::string&, const AssetRef& asset) {
        if (!alive.expired()) Finish(asset);
    });
}

void ComResLoaderSync::StartLoad() {
    if (!CheckPath()) {
        Finish(nullptr);
        return;
    }
    Finish(assets_.LoadResourceBlock(resName));
}

}  // namespace PELQ
