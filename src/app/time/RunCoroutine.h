#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Scene;
}

namespace PELQ {

/// Runs routines for code that owns no scene object. Each run lives on a component of its own on the hidden runner
/// object "CrtRunner", which scene loads keep; the component is also the run's handle: stopping one run never touches
/// another.
class RunCoroutine : public engine::Component {
public:
    /// Starts `routine`, whose first step runs now.
    static engine::Ref<RunCoroutine> Run(engine::Scene& scene, engine::Routine routine);
    /// An empty or finished handle is ignored.
    static void Stop(const engine::Ref<RunCoroutine>& runCrt);
    /// Ends every run at once with the runner object; the next run makes a new one.
    static void Release();

    static engine::Ref<engine::GameObject> RunnerObject() { return crtGo; }

private:
    engine::Routine Wrap();

    static inline engine::Ref<engine::GameObject> crtGo;
    engine::RoutineHandle iEnum;
};

}  // namespace PELQ
