/*
 * Runs a clock set up by a template and turns it into a counted number, a scale or an alpha.
 * `Play` arms the clock, `OnFrame` maps the elapsed time to a factor by style, `Sample` applies
 * direction and easing, and the subclass's `OnUpdate` writes the result. The elapsed time includes
 * the delay, and `Play` leaves it as it is; `Restart` sets it back to zero.
 */
#include "ui/motion/TweenNumber.h"

#include <cmath>

#include "base/Numbers.h"
#include "engine/draw/Canvas.h"
#include "engine/frame/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace PELQ {

void UITweener::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("delay", delay);
    fields.Value("duration", duration);
    // "style" names a template style, so the attribute has a name of its own.
    fields.Enum("tweenStyle", style, {{"once", Style::Once}, {"loop", Style::Loop}, {"pingPong", Style::PingPong}});
    fields.Enum("ease", ease,
                {{"linear", engine::Ease::Linear},
                 {"inQuad", engine::Ease::InQuad},
                 {"outQuad", engine::Ease::OutQuad},
                 {"inOutQuad", engine::Ease::InOutQuad},
                 {"outCubic", engine::Ease::OutCubic},
                 {"outBack", engine::Ease::OutBack}});
    fields.Value("playOnStart", playOnStart);
    fields.Value("realTime", realTime);
}

void UITweener::OnStart() {
    if (playOnStart) Restart();
}

void UITweener::Play(bool forward) {
    forward_ = forward;
    playing_ = true;
}

void UITweener::Restart() {
    elapsed_ = 0;
    Sample(0);
    Play(true);
}

void UITweener::Sample(float factor) {
    // The direction is turned before the easing, so a reverse run retraces the same curve: a
    // factor of 0.25 is eased as 0.75.
    OnUpdate(engine::Evaluate(ease, forward_ ? factor : 1 - factor));
}

void UITweener::OnFrame() {
    if (!playing_) return;
    elapsed_ += realTime ? GetTime().RealDelta() : GetTime().Delta();
    const double running = elapsed_ - delay;
    // Nothing is written during the delay, so the object keeps its present look.
    if (running < 0) return;
    const double length = duration > 0 ? duration : 0;
    // A duration of 0 or less gives t = 1: a single run ends on this step, a loop stays at factor
    // 0 and a ping-pong at 1.
    double t = length > 0 ? running / length : 1;
    if (style == Style::Once) {
        if (t >= 1) {
            // A late frame may overshoot, so t is cut to 1 and the last step, still applied below,
            // lands exactly on the end.
            t = 1;
            playing_ = false;
        }
    } else if (style == Style::Loop) {
        t = t - std::floor(t);
    } else {
        // One cycle lasts two durations: t = 1.25 gives 0.75 on the way back, and t = 2.25 gives
        // 0.25 on the way out again.
        const double cycle = std::fmod(t, 2.0);
        t = cycle <= 1 ? cycle : 2 - cycle;
    }
    Sample(static_cast<float>(t));
}

void TweenNumber::Describe(engine::Fields& fields) {
    UITweener::Describe(fields);
    fields.Link("text", text, engine::Need::Optional);
    fields.Value("from", from);
    fields.Value("to", to);
    fields.Value("preStr", preStr);
    fields.Value("endStr", endStr);
    fields.Value("colorStr", colorStr);
}

void TweenNumber::OnCreated() {
    if (!text) text = Owner().Get<engine::Text>();
}

std::string TweenNumber::TextAt(float factor) const {
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * factor;
    // From 0 to 10, a factor of 0.25 gives 2.5 and shows 3.
    std::string shown = base::ToString(base::Saturate<std::int64_t>(std::ceil(value)));
    if (!preStr.empty()) shown = preStr + shown;
    if (!endStr.empty()) shown += endStr;
    // The colour is wrapped on last, so it covers prefix and suffix too. `colorStr` goes without
    // the "#", which is added here.
    if (!colorStr.empty()) shown = "<color=#" + colorStr + ">" + shown + "</color>";
    return shown;
}

void TweenNumber::OnUpdate(float factor) {
    text->SetText(TextAt(factor));
}

void TweenScale::Describe(engine::Fields& fields) {
    UITweener::Describe(fields);
    fields.Value("from", from);
    fields.Value("to", to);
}

void TweenScale::OnUpdate(float factor) {
    Owner().SetLocalScale({from.x + (to.x - from.x) * factor, from.y + (to.y - from.y) * factor});
}

void TweenAlpha::Describe(engine::Fields& fields) {
    UITweener::Describe(fields);
    fields.Value("from", from);
    fields.Value("to", to);
}

void TweenAlpha::OnUpdate(float factor) {
    // A canvas group is added at the first step if the object has none, so the template need not
    // provide it.
    Owner().GetOrAdd<engine::CanvasGroup>().SetAlpha(from + (to - from) * factor);
}

}  // namespace PELQ
