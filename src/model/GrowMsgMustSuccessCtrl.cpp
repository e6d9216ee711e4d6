/*
 * Repeats a sync request from a coroutine until an answer reports success. StartSend fills a state
 * block that the coroutine and the pending answer share, so both can outlive the controller. A
 * turn of the loop first looks for success, then has Attempt build and push a request unless one
 * is in flight, then waits; the answer's callback sets the flags that the next turn reads.
 */
#include "model/GrowMsgMustSuccessCtrl.h"

#include <algorithm>

#include "app/time/RunCoroutine.h"
#include "engine/routines/Routine.h"
#include "model/GrowNet.h"
#include "model/HttpChannel.h"

namespace PELQ {

GrowMsgMustSuccessCtrl::GrowMsgMustSuccessCtrl() : state_(std::make_shared<State>()) {}

void GrowMsgMustSuccessCtrl::Attempt(const std::shared_ptr<State>& state) {
    // While the channel is busy the builder is not called; the turn passes and the next one tries
    // again.
    if (HttpChannel::Game().sending()) {
        state->sending = false;
        return;
    }
    std::shared_ptr<pb::CSSyncInstData> request = state->beforeHandler();
    auto answered = [state](bool success) {
        if (success) {
            const SuccessHandler handler = state->successHandler;
            if (handler) handler();
            state->successRecieve = true;
        }
        state->sending = false;
    };
    // A refused push runs no callback, so its false return is what lets the next turn try again.
    state->sending = GrowNet::PushSyncInstData(std::move(request), CSMessageType::Normal, std::move(answered), false);
}

namespace {

engine::Routine Resend(std::shared_ptr<void> keep, std::function<bool()> step, std::function<float()> wait) {
    while (step()) {
        const engine::Seconds pause = engine::RealSeconds(wait());
        co_await pause;
    }
    keep.reset();
}

}  // namespace

void GrowMsgMustSuccessCtrl::StartSend(engine::Scene& scene, SuccessHandler handler, BeforeHandler beforeHandler) {
    state_->successHandler = std::move(handler);
    state_->beforeHandler = std::move(beforeHandler);
    state_->sending = false;
    state_->successRecieve = false;
    const std::shared_ptr<State> state = state_;
    auto step = [state] {
        if (state->successRecieve) return false;
        if (!state->sending) Attempt(state);
        return true;
    };
    auto wait = [state] {
        // Hands out the current wait and stores the next one: 0.5, 1, 2, 4, then 8 clamped to 5.
        const float seconds = state->duration;
        state->duration = std::clamp(state->duration * 2, 0.0F, 5.0F);
        return seconds;
    };
    engine::Routine routine = Resend(state, std::move(step), std::move(wait));
    tick = RunCoroutine::Run(scene, std::move(routine));
}

void GrowMsgMustSuccessCtrl::Stop() {
    RunCoroutine::Stop(tick);
    tick = {};
}

}  // namespace PELQ
