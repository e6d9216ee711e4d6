#include "resources/preload/SceneLoader.h"

#include "app/time/RunCoroutine.h"
#include "base/Checked.h"

namespace PELQ {

void SceneLoader::StartLoad() {
    engine::Routine routine = Load(std::weak_ptr<bool>(alive_));
    RunCoroutine::Run(runner_, std::move(routine));
}

engine::Routine SceneLoader::Load(std::weak_ptr<bool> alive) {
    const std::shared_ptr<const engine::Pending> load = scenes_.LoadSceneAsync(resName);
    co_await engine::WaitFor(*load);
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
