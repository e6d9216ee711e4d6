/*
 * Runs queued loaders band by band, from the lowest priority value to the highest. AddRes files
 * each loader under its band and points its sysCB at OnLoaderFin; StartLoad fixes the total and
 * starts the first band. From there each finish drives the queue: OnLoaderFin removes the loader,
 * calls its user callback and, once the band is empty, starts the next band or reports the end.
 * Loaders may finish inside their own start, so these calls can nest.
 */
#include "resources/preload/ResLoadMgr.h"

#include <algorithm>

#include "base/Log.h"
#include "base/PELQDebug.h"

namespace PELQ {

std::string_view ToString(ELoaderType type) {
    switch (type) {
        case ELoaderType::eNone: return "eNone";
        case ELoaderType::eLoadScene: return "eLoadScene";
        case ELoaderType::eLoadSceneAdd: return "eLoadSceneAdd";
        case ELoaderType::eLoadComResAsync: return "eLoadComResAsync";
        case ELoaderType::eLoadComResSync: return "eLoadComResSync";
    }
    return "unknown";
}

void LoaderBase::SetResPath(std::string resPath) {
    resName = std::move(resPath);
    if (resName == "Effect/") base::LogError("SetResPath");
}

void ResLoadMgr::AddRes(ELoaderType type, std::string_view res, Void_Str_Obj userCB, std::string_view /*bundleName*/) {
    if (res.empty()) {
        PELQDebug::LogWarning("error! invalid param in PreloadingMgr.AddRes(res=" + std::string(res));
        return;
    }
    std::unique_ptr<LoaderBase> loader;
    // This kind is made here, so it works without a factory.
    if (type == ELoaderType::eLoadSceneAdd) {
        loader = std::make_unique<SceneAddLoader>();
    } else if (factory_ && type != ELoaderType::eNone) {
        loader = factory_->Make(type);
    }
    if (!loader) {
        base::LogError("error! invalid param in PrelaodingMgr.AddRes(type=" + std::string(ToString(type)));
        return;
    }
    loader->userCB = std::move(userCB);
    loader->sysCB = [this](LoaderBase& finished) { OnLoaderFin(finished); };
    loader->SetResPath(std::string(res));
    // The band is looked up before `loader` is moved from, because since C++17 the object of a
    // call is evaluated before its arguments.
    loaderPrior[static_cast<int>(loader->GetPrior())].push_back(std::move(loader));
}

std::size_t ResLoadMgr::LoadersLeft() const {
    std::size_t left = 0;
    for (const auto& [prior, loaders] : loaderPrior) left += loaders.size();
    return left;
}

void ResLoadMgr::StartLoad(Void_Void loadDoneCB) {
    loadAllDoneCB = std::move(loadDoneCB);
    totalTaskSum = static_cast<int>(LoadersLeft());
    reciTaskSum = totalTaskSum > 0 ? 1.0F / static_cast<float>(totalTaskSum) : 0;
    // The map is sorted by priority, so its first key is the band to start; 0 stands for an empty
    // queue, which reports completion at once.
    const int first = loaderPrior.empty() ? 0 : loaderPrior.begin()->first;
    if (first <= 0) {
        const Void_Void done = loadAllDoneCB;
        if (done) done();
        return;
    }
    StartLoadPrior(first);
}

void ResLoadMgr::StartLoadPrior(int prior) {
    const auto band = loaderPrior.find(prior);
    if (band == loaderPrior.end()) {
        base::LogError("error! invalid param in StartLoadPrior( prior=" + std::to_string(prior));
        return;
    }
    // A loader that finishes inside its start leaves the band during this walk.
    const std::vector<std::shared_ptr<LoaderBase>> walk = band->second;
    // Loaders not yet started still count in the band, so one that finishes inside its start
    // cannot open the next band early. The copied list also keeps each loader alive until the walk
    // ends.
    for (const auto& loader : walk) loader->StartLoad();
}

void ResLoadMgr::OnLoaderFin(LoaderBase& loader) {
    const int prior = static_cast<int>(loader.GetPrior());
    std::shared_ptr<LoaderBase> keep;  // The loader outlives its removal until its callbacks have run.
    const auto band = loaderPrior.find(prior);
    if (band == loaderPrior.end()) {
        base::LogError("error! invalid param in RemoveLoader(aLoader=" + loader.GetResPath());
    } else {
        auto& loaders = band->second;
        const auto found =
            std::find_if(loaders.begin(), loaders.end(), [&](const auto& held) { return held.get() == &loader; });
        if (found != loaders.end()) {
            keep = *found;
            loaders.erase(found);
        }
    }
    const Void_Str_Obj userCB = loader.userCB;
    // The path comes from GetResPath, which a loader may shorten: a template added as
    // "ui/panel.prefab" is reported as "ui/panel".
    if (userCB) userCB(loader.GetResPath(), loader.GetLoadResult());

    // Looked up again because the user callback may have changed the map, for instance by calling
    // ShutDown, which would leave `band` invalid.
    const auto current = loaderPrior.find(prior);
    if (current == loaderPrior.end()) {
        base::LogError("error! invalid param in IsLoaderPriorFin(aPrior=" + std::to_string(prior));
        return;
    }
    if (!current->second.empty()) return;
    // The next key is read before the erase, which invalidates `current`. With bands 100 and 200,
    // the last finish in 100 yields 200, removes 100 and starts 200.
    const auto next = std::next(current);
    const int nextPrior = next == loaderPrior.end() ? 0 : next->first;
    loaderPrior.erase(current);
    if (LoadersLeft() > 0) {
        StartLoadPrior(nextPrior);
        return;
    }
    // Emptied before the final callback, so that callback can fill and start the queue again.
    loaderPrior.clear();
    OnLoadAllDone();
}

float ResLoadMgr::CalcLoadPerc() const {
    const std::size_t left = LoadersLeft();
    if (left == 0) return 1;
    // Progress counts finished loaders, not bytes: with 4 at the start and 1 left it is (4 - 1) *
    // 0.25 = 0.75. An empty queue returns exactly 1 above, free of rounding.
    return static_cast<float>(totalTaskSum - static_cast<int>(left)) * reciTaskSum;
}

void ResLoadMgr::OnLoadAllDone() {
    // A copy is called because the callback may call StartLoad, which replaces loadAllDoneCB while
    // it is running.
    const Void_Void done = loadAllDoneCB;
    if (done) done();
}

}  // namespace PELQ
