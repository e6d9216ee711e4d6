/*
 * Starts each routine on a new component of one shared runner object, beside a wrapper routine
 * that destroys the component once the inner one has ended.
 */
#include "app/time/RunCoroutine.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace PELQ {

engine::Ref<RunCoroutine> RunCoroutine::Run(engine::Scene& scene, engine::Routine routine) {
    if (!crtGo) {
        crtGo = scene.Find("CrtRunner");
        if (!crtGo) crtGo = scene.Create("CrtRunner");
        // Routines outlive the scene that started them: a scene load waits on one.
        scene.KeepAcrossLoads(*crtGo);
    }
    RunCoroutine& run = crtGo->Add<RunCoroutine>();
    const engine::Ref<RunCoroutine> handle(run);
    run.iEnum = run.StartRoutine(std::move(routine));
    // iEnum has to be assigned before this, because the wrapper copies it and waits on that copy.
    engine::Routine wrapper = run.Wrap();
    run.StartRoutine(std::move(wrapper));
    return handle;
}

engine::Routine RunCoroutine::Wrap() {
    const engine::RoutineHandle inner = iEnum;
    co_await inner;
    Destroy();
}

void RunCoroutine::Stop(const engine::Ref<RunCoroutine>& runCrt) {
    RunCoroutine* run = runCrt.Get();
    // The reference no longer resolves once the wrapper has destroyed the component.
    if (!run) return;
    run->iEnum.Stop();
    run->Destroy();
}

void RunCoroutine::Release() {
    if (engine::GameObject* runner = crtGo.Get()) runner->Destroy();
    crtGo = nullptr;
}

}  // namespace PELQ
