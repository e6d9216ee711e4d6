/*
 * Advances timed changes on scene objects and sums overlapping shakes into one position. Add
 * stores a state that its TweenHandle shares, so the setters, Kill and Complete act by changing
 * that state, which Step reads. Each Step advances the tweens in the order they were added, then
 * places the shaken objects, then drops the states marked done.
 */
#include "engine/tweens/Tweens.h"

#include "base/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        // Passes the target before settling: at t = 0.5, u is -0.5 and the result is about 1.088.
        case Ease::OutBack: {
            constexpr float kOvershoot = 1.70158F;
            const float u = t - 1;
            return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
        }
    }
    return t;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds) {
    if (state_) state_->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> complete) {
    if (state_) state_->complete = std::move(complete);
    return *this;
}

void TweenHandle::Kill() const {
    if (state_) state_->done = true;
}

void TweenHandle::Complete() const {
    if (!state_ || state_->done || !state_->owner->alive) return;
    // A tween completed within its delay has not read its start values yet.
    if (!state_->started && state_->begin) state_->begin();
    state_->started = true;
    state_->apply(1);
    state_->done = true;
    if (state_->complete) {
        const auto complete = state_->complete;
        complete();
    }
}

TweenHandle Tweens::Add(std::shared_ptr<TweenState> state) {
    tweens_.push_back(state);
    return TweenHandle(std::move(state));
}

void Tweens::AddShake(GameObject& object, std::shared_ptr<TweenState> state, std::shared_ptr<Vec2> offset) {
    auto found = shaken_.find(&object);
    // Only the first shake records the rest position, as a later one would find the object
    // displaced. An entry whose life has ended may stem from an earlier object at this address, so
    // it is replaced.
    if (found == shaken_.end() || !found->second.life->alive) {
        shaken_[&object] = {object.LifeOf(), object.LocalPosition(), {}};
        found = shaken_.find(&object);
    }
    found->second.shakes.emplace_back(state, std::move(offset));
    Add(std::move(state));
}

void Tweens::Finish(TweenState& state) {
    state.done = true;
    if (!state.complete || !state.owner->alive) return;
    // Copied, as the callback may replace state.complete through a handle.
    const auto complete = state.complete;
    try {
        complete();
    } catch (const std::exception& error) {
        base::LogException(error.what(), "the end of a tween");
    }
}

void Tweens::Step(double delta) {
    // Callbacks may add tweens: the count fixed here leaves those to the next step, and the
    // pointer copied below survives the vector growing.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenState> state = tweens_[i];
        if (state->done) continue;
        if (!state->owner->alive) {
            state->done = true;
            continue;
        }
        state->elapsed += delta;
        if (state->elapsed < state->delay) continue;
        try {
            if (!state->started) {
                state->started = true;
                if (state->begin) state->begin();
            }
            const double run = state->elapsed - state->delay;
            // With delay 0.5 and duration 0.2, an elapsed 0.6 gives the fraction 0.5, which
            // OutQuad turns into 0.75. A duration of 0 has ended at once, so the division is not
            // reached.
            const bool ended = run >= state->duration;
            state->apply(ended ? 1.0F : Evaluate(state->ease, static_cast<float>(run / state->duration)));
            if (ended) Finish(*state);
        } catch (const std::exception& error) {
            state->done = true;
            base::LogException(error.what(), "a tween");
        }
    }
    PlaceShaken();
    std::erase_if(tweens_, [](const auto& state) { return state->done; });
}

void Tweens::PlaceShaken() {
    for (auto it = shaken_.begin(); it != shaken_.end();) {
        Shaken& shaken = it->second;
        // The key is a bare pointer, so life is checked before the object is touched.
        if (!shaken.life->alive) {
            it = shaken_.erase(it);
            continue;
        }
        // Ended shakes go before the sum, so once none is left the object is set to exactly rest.
        std::erase_if(shaken.shakes, [](const auto& shake) { return shake.first->done; });
        Vec2 position = shaken.rest;
        for (const auto& [state, offset] : shaken.shakes) position = position + *offset;
        it->first->SetLocalPosition(position);
        if (shaken.shakes.empty()) {
            it = shaken_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
