#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace PELQ {

enum class ELoaderType : std::int32_t {
    eNone = 0,
    eLoadScene = 1,
    eLoadSceneAdd = 2,
    eLoadComResAsync = 3,
    eLoadComResSync = 4
};
enum class ELoaderPrior : std::int32_t { eNone = 0, ePrior1 = 100, ePrior2 = 200 };

class LoaderBase;
using Void_Void = std::function<void()>;
using Void_Float = std::function<void(float)>;
/// A path and the object loaded for it, or none.
using Void_Str_Obj = std::function<void(const std::string&, const std::any&)>;
using Void_LoaderBase = std::function<void(LoaderBase&)>;

/// One resource of a preload queue. Every loader that loads tells the queue exactly once when it is done, whether it
/// found anything or not.
class LoaderBase {
public:
    LoaderBase(ELoaderType aType, ELoaderPrior aPrior) : prior(aPrior), loaderType(aType) {}
    virtual ~LoaderBase() = default;
    LoaderBase(const LoaderBase&) = delete;
    LoaderBase& operator=(const LoaderBase&) = delete;

    virtual void StartLoad() {}
    virtual std::any GetLoadResult() const { return {}; }
    virtual void SetResPath(std::string resPath);
    virtual std::string GetResPath() const { return resName; }
    virtual void SetProgressCB(Void_Float cb) { progressCB = std::move(cb); }

    ELoaderPrior GetPrior() const { return prior; }
    ELoaderType GetLoaderType() const { return loaderType; }

    Void_Str_Obj userCB;
    Void_LoaderBase sysCB;

protected:
    std::string resName;
    Void_Float progressCB;

private:
    ELoaderPrior prior;
    ELoaderType loaderType;
};

/// Makes the loaders of the kinds that need the engine: scenes and object templates.
class LoaderFactory {
public:
    virtual ~LoaderFactory() = default;
    /// Nothing for a kind this factory does not make.
    virtual std::unique_ptr<LoaderBase> Make(ELoaderType type) = 0;
};

class IResLoadMgr {
public:
    virtual ~IResLoadMgr() = default;
    virtual void Start() = 0;
    virtual void ShutDown() = 0;
    virtual void AddRes(ELoaderType type, std::string_view res, Void_Str_Obj userCB, std::string_view bundleName) = 0;
    virtual void StartLoad(Void_Void loadDoneCB) = 0;
};

/// The preload queue of a stage: one loader per resource, in bands of priority that load one after the other from the
/// lowest value up; within a band all loaders start together. Each finished resource goes to its own callback, and
/// one callback follows when all are done.
class ResLoadMgr : public IResLoadMgr {
public:
    explicit ResLoadMgr(LoaderFactory* factory = nullptr) : factory_(factory) {}
    /// The maker of the loaders that need the engine; without one only scenes loaded beside are added.
    void SetFactory(LoaderFactory* factory) { factory_ = factory; }

    void Start() override {}
    void ShutDown() override { loaderPrior.clear(); }
    void AddRes(ELoaderType type, std::string_view res, Void_Str_Obj userCB, std::string_view bundleName = {}) override;
    void StartLoad(Void_Void loadDoneCB) override;
    float CalcLoadPerc() const;
    void OnLoadAllDone();

private:
    void StartLoadPrior(int prior);
    void OnLoaderFin(LoaderBase& loader);
    std::size_t LoadersLeft() const;

    LoaderFactory* factory_;
    std::map<int, std::vector<std::shared_ptr<LoaderBase>>> loaderPrior;
    Void_Void loadAllDoneCB;
    int totalTaskSum = 0;
    float reciTaskSum = 0;
};

/// A scene loaded beside the current one; it has no load step, so a band that holds one never finishes.
class SceneAddLoader : public LoaderBase {
public:
    SceneAddLoader() : LoaderBase(ELoaderType::eLoadSceneAdd, ELoaderPrior::ePrior1) {}
};

std::string_view ToString(ELoaderType type);

}  // namespace PELQ
