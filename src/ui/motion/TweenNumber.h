#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Text.h"

namespace PELQ {

/// A tween that a template sets up on an object: after `delay` it runs for `duration` seconds of scaled time (of real
/// time with `realTime`, so that it goes on while the game's time stands still), once, looping or there and back, and
/// hands each step a factor from 0 to 1 (from 1 to 0 when played in reverse).
class UITweener : public engine::Component {
public:
    enum class Style { Once, Loop, PingPong };

    void Describe(engine::Fields& fields) override;
    void Play(bool forward = true);
    /// Back to the start, then forward.
    void Restart();
    bool Playing() const { return playing_; }
    /// Applies the step at `factor`.
    void Sample(float factor);

    float delay = 0;
    float duration = 1;
    Style style = Style::Once;
    engine::Ease ease = engine::Ease::Linear;
    bool playOnStart = false;
    bool realTime = false;

protected:
    virtual void OnUpdate(float factor) = 0;
    void OnStart() override;
    void OnFrame() override;

private:
    bool playing_ = false;
    bool forward_ = true;
    double elapsed_ = 0;
};

/// Counts a number up inside a text: each step shows the smallest whole number not below from + (to - from) × factor,
/// with its prefix and suffix, in its colour when one is set.
class TweenNumber : public UITweener {
public:
    void Describe(engine::Fields& fields) override;
    /// The text for a step.
    std::string TextAt(float factor) const;

    engine::Ref<engine::Text> text;
    int from = 0;
    int to = 0;
    std::string preStr;
    std::string endStr;
    std::string colorStr;

protected:
    void OnCreated() override;
    void OnUpdate(float factor) override;
};

/// Scales its object from `from` to `to` (a pulse there and back with the ping-pong style), as a counter does when
/// its value has just grown.
class TweenScale : public UITweener {
public:
    void Describe(engine::Fields& fields) override;

    engine::Vec2 from{1, 1};
    engine::Vec2 to{1, 1};

protected:
    void OnUpdate(float factor) override;
};

/// Fades its object's canvas group from `from` to `to`, such as a bubble that comes up.
class TweenAlpha : public UITweener {
public:
    void Describe(engine::Fields& fields) override;

    float from = 0;
    float to = 1;

protected:
    void OnUpdate(float factor) override;
};

}  // namespace PELQ
