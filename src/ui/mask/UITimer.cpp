/*
 * Keeps a clock that restarts with each enabling and tells subclasses through hooks when to show
 * and hide; the loader uses them to switch a spawned effect. The frame step adds up time, and the
 * `actived` and `durationDone` flags keep it from firing a hook twice in one run.
 */
#include "ui/mask/UITimer.h"

#include "app/util/VetraTools.h"
#include "base/Log.h"
#include "engine/frame/Time.h"
#include "engine/scene/Fields.h"
#include "ui/tools/UIEffects.h"

namespace PELQ {

void UITimer::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("delayTime", delayTime);
    fields.Value("duration", duration);
    fields.Value("ignoreTimeScale", ignoreTimeScale);
    fields.Value("disableObjWhenDurationDone", disableObjWhenDurationDone);
}

void UITimer::Clear() {
    timer = 0;
    actived = false;
    show = false;
    durationDone = false;
}

void UITimer::OnEnabled() {
    Clear();
    if (!(delayTime > 0)) {
        actived = true;
        show = true;
        OnShowable();
    }
    OnEnable0();
}

void UITimer::OnDisabled() {
    Clear();
    OnDisable0();
}

void UITimer::OnFrame() {
    const engine::Time& time = GetTime();
    timer += static_cast<float>(ignoreTimeScale ? time.RealDelta() : time.Delta());
    if (timer >= delayTime && !actived) {
        actived = true;
        show = true;
        OnShowable();
    }
    // With a delay of 1 and a duration of 2 this fires on the first frame past 3 seconds.
    if (duration > 0 && timer > delayTime + duration && !durationDone) DisShowable();
}

void UITimer::DisShowable() {
    // `show` must change before the hook, because the loader's hook reads it to switch the effect.
    show = false;
    durationDone = true;
    OnDisShowable();
    if (disableObjWhenDurationDone) Owner().SetActive(false);
}

void UITimer::Showable() {
    actived = true;
    show = true;
    OnShowable();
}

void UIEffectAutoLoader::Describe(engine::Fields& fields) {
    UITimer::Describe(fields);
    fields.Value("effectPath", effectPath);
}

void UIEffectAutoLoader::OnEnable0() {
    if (!effectPrefab) {
        if (engine::GameObject* effect = UIEffects::Spawn(GetScene(), "effect/" + effectPath)) {
            VetraTools::SetParent(*effect, &Owner());
            effectPrefab = engine::Ref<engine::GameObject>(effect);
        } else {
            base::LogError("effect auto loader error:" + effectPath);
        }
    }
    // Without a delay, `OnShowable` ran before the effect was first spawned, so the state is
    // applied again here. With a delay `show` is still false, and this hides the effect until its
    // time comes.
    FreshState();
}

void UIEffectAutoLoader::FreshState() {
    if (effectPrefab) effectPrefab->SetActive(show);
}

void UIEffectAutoLoader::OnDisable0() {
    if (!effectPrefab) return;
    effectPrefab->SetActive(false);
    if (onEffectFinish) {
        // Calling a copy keeps the callable alive even if it replaces `onEffectFinish` while
        // running. It is called on every disabling that has an effect, not just after a full
        // duration.
        const auto finish = onEffectFinish;
        finish(Owner());
    }
}

}  // namespace PELQ
