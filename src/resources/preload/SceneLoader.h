#pragma once

#include <memory>
#include <string_view>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "resources/preload/ResLoadMgr.h"

namespace engine {
class Scene;
class SceneList;
}  // namespace engine

namespace PELQ {

/// Loading a whole scene in place of the current one, by name or by build index.
class SceneLoading {
public:
    virtual ~SceneLoading() = default;
    /// Starts loading the scene named `name`; the answer is ready once it has replaced the current scene.
    virtual std::shared_ptr<const engine::Pending> LoadSceneAsync(std::string_view name) = 0;
    virtual void LoadScene(int buildIndex) = 0;
};

/// Scene loading by the engine's own list of scenes.
class EngineSceneLoading final : public SceneLoading {
public:
    explicit EngineSceneLoading(engine::SceneList& scenes) : scenes_(scenes) {}
    /// Throws std::out_of_range for a name of no scene.
    std::shared_ptr<const engine::Pending> LoadSceneAsync(std::string_view name) override;
    /// Throws std::out_of_range for an index of no scene.
    void LoadScene(int buildIndex) override;

private:
    engine::SceneList& scenes_;
};

/// Loads the scene of its path asynchronously in place of the current one, and finishes when the load has completed.
/// A name of no scene loads nothing and finishes at once, with an error line, so that its band still completes.
class SceneLoader : public LoaderBase {
public:
    SceneLoader(SceneLoading& scenes, engine::Scene& runner)
        : LoaderBase(ELoaderType::eLoadScene, ELoaderPrior::ePrior1), scenes_(scenes), runner_(runner) {}
    void StartLoad() override;

private:
    engine::Routine Load(std::weak_ptr<bool> alive);

    SceneLoading& scenes_;
    engine::Scene& runner_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Loads the scene of a build index in place of the current one; meant to be bound to a control of a scene.
class Navigator : public engine::Component {
public:
    static void SetSceneLoading(SceneLoading* scenes) { scenes_ = scenes; }
    /// Throws base::MissingError when no scene loading is plugged in.
    void NavigateTo(int level);

private:
    static inline SceneLoading* scenes_ = nullptr;
};

}  // namespace PELQ
