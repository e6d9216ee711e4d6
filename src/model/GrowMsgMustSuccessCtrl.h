#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "protocol/schema/Sync.pb.h"

namespace engine {
class Scene;
}

namespace PELQ {

class RunCoroutine;

/// Sends a state-sync request that must reach the server (battle results, offline rewards, payment deliveries) again
/// and again, with waits of 0.5 s doubling up to 5 s, until the server confirms one, and then runs its success
/// handler once. Every attempt is built afresh by the owner's builder from the model as it then is. The attempts go
/// on when the owner drops the controller, until one is confirmed or the controller is stopped.
class GrowMsgMustSuccessCtrl {
public:
    using SuccessHandler = std::function<void()>;
    using BeforeHandler = std::function<std::shared_ptr<pb::CSSyncInstData>()>;

    GrowMsgMustSuccessCtrl();

    /// Starts the attempts on a runner of `scene`.
    void StartSend(engine::Scene& scene, SuccessHandler handler, BeforeHandler beforeHandler);
    /// Ends the attempts; one already in flight is not withdrawn and still runs the success handler.
    void Stop();

    bool sending() const { return state_->sending; }
    bool successRecieve() const { return state_->successRecieve; }
    float duration() const { return state_->duration; }

private:
    struct State {
        bool sending = false;
        bool successRecieve = false;
        SuccessHandler successHandler;
        BeforeHandler beforeHandler;
        float duration = 0.5F;
    };

    static void Attempt(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
    engine::Ref<RunCoroutine> tick;
};

}  // namespace PELQ
