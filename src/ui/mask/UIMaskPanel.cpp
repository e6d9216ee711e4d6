/*
 * Runs an alpha tween next to a routine that waits the same time and then settles whether the mask
 * object stays active.
 */
#include "ui/mask/UIMaskPanel.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/Tween.h"

namespace PELQ {

void UIMaskPanel::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("m_mask", m_mask);
}

void UIMaskPanel::Init(int t, float time) {
    if (t == static_cast<int>(MaskType::BlackToWhite)) {
        m_mask->SetAlpha(1);
        engine::FadeTo(*m_mask, 0, time);
    } else if (t == static_cast<int>(MaskType::WhiteToBlack)) {
        m_mask->SetAlpha(0);
        engine::FadeTo(*m_mask, 1, time);
    }
    currentState = t;
    m_mask->Owner().SetActive(true);
    // An `End` still waiting from an earlier call would wake in the middle of this fade and, after
    // a fade-out, hide the mask too early.
    _run.Stop();
    _run = StartRoutine(End(time));
}

engine::Routine UIMaskPanel::End(float time) {
    co_await engine::Seconds(time);
    m_mask->Owner().SetActive(currentState == static_cast<int>(MaskType::WhiteToBlack));
}

}  // namespace PELQ
