#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct Life;
class GameObject;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };
/// Where an eased tween stands at `t` from 0 to 1; 0 and 1 map to themselves.
float Evaluate(Ease ease, float t);

struct TweenState {
    std::shared_ptr<Life> owner;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    /// Reads the start values, when the delay is over.
    std::function<void()> begin;
    /// Writes the value at an eased fraction; 1 writes the target exactly.
    std::function<void(float)> apply;
    std::function<void()> complete;
    bool started = false;
    bool done = false;
};

/// Controls a running tween. Setters return the handle, so that a call reads
/// `MoveTo(panel, {0, 0}, 0.3).SetEase(Ease::Linear).OnComplete(...)`.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(double seconds);
    /// Called when the tween reaches its target, unless its object has gone.
    TweenHandle& OnComplete(std::function<void()> complete);
    /// Stops where it stands.
    void Kill() const;
    /// Jumps to the target.
    void Complete() const;
    bool Active() const { return state_ && !state_->done; }

private:
    std::shared_ptr<TweenState> state_;
};

/// Runs the tweens of one application on scaled time: they freeze at time scale 0, end exactly on their target, and
/// do not cancel each other; where two drive the same value the newest writes last and wins. Shakes of one object
/// share its rest position, so that it ends there however they overlap.
class Tweens {
public:
    TweenHandle Add(std::shared_ptr<TweenState> state);
    void Step(double delta);
    std::size_t Count() const { return tweens_.size(); }

    /// A shake's offset joins the others of its object; the object returns to its rest position when the last ends.
    void AddShake(GameObject& object, std::shared_ptr<TweenState> state, std::shared_ptr<Vec2> offset);

private:
    struct Shaken {
        std::shared_ptr<Life> life;
        Vec2 rest;
        std::vector<std::pair<std::shared_ptr<TweenState>, std::shared_ptr<Vec2>>> shakes;
    };

    void Finish(TweenState& state);
    void PlaceShaken();

    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::unordered_map<GameObject*, Shaken> shaken_;
};

}  // namespace engine
