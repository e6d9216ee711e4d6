/*
 * Replaces the current scene, either as a step of the preload queue or directly by build index.
 * SceneLoader runs a coroutine that starts the load, waits for it and then tells the queue;
 * Navigator goes straight to the plugged-in SceneLoading.
 */
#include "resources/preload/SceneLoader.h"

#include <stdexcept>

#include "app/time/RunCoroutine.h"
#include "base/Checked.h"
#include "base/Log.h"
#include "engine/scene/SceneList.h"

namespace PELQ {

std::shared_ptr<const engine::Pending> EngineSceneLoading::LoadSceneAsync(std::string_view name) {
    return scenes_.LoadAsync(name);
}

void EngineSceneLoading::LoadScene(int buildIndex) {
    scenes_.Load(buildIndex);
}

void SceneLoader::StartLoad() {
    engine::Routine routine = Load(std::weak_ptr<bool>(alive_));
    RunCoroutine::Run(runner_, std::move(routine));
}

// `alive` is taken by value so that it lives in the coroutine's own frame and can be tested after
// the loader is gone.
engine::Routine SceneLoader::Load(std::weak_ptr<bool> alive) {
    std::shared_ptr<const engine::Pending> load;
    try {
        load = scenes_.LoadSceneAsync(resName);
    } catch (const std::out_of_range& error) {
        // `load` stays null here, so the wait is skipped and the queue is still told.
        base::LogError("Load Failed:" + resName + " (" + error.what() + ")");
    }
    // The local shared pointer keeps the awaited object alive for the whole wait.
    if (load) co_await engine::WaitFor(*load);
    // The queue may have dropped this loader meanwhile.
    if (alive.expired()) co_return;
    const Void_LoaderBase done = sysCB;
    if (done) done(*this);
}

void Navigator::NavigateTo(int level) {
    if (!scenes_) base::ThrowMissing(typeid(SceneLoading*));
    scenes_->LoadScene(level);
}

}  // namespace PELQ
