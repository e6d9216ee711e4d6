/*
 * Gives the tutorial overlay its word bubble, its one-shot input catcher and a hint with an
 * optional extra element. A step arms the catcher on an element with `AddBehaviour` and
 * `Register`; the matching pointer event then reaches `Fire`, which uses the callback up. Bubbles
 * take their parent from the `GuideManager` found above them, so `SetAnthor` can move one only
 * while it hangs inside the overlay.
 */
#include "guide/GuideWidgets.h"

#include <utility>

#include "base/PELQDebug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "guide/GuideManager.h"
#include "ui/motion/TweenNumber.h"

namespace PELQ {

// --- GuideSimpleWord -----------------------------------------------------------------------------------------------

void GuideSimpleWord::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("TextLabel", TextLabel);
    fields.Link("fadeIn", fadeIn, engine::Need::Optional);
}

void GuideSimpleWord::Show(const std::string& text) {
    TextLabel->SetText(text);
}

void GuideSimpleWord::SetAnthor(const std::string& word, int anchorType, engine::Vec2 wordPos) {
    Show(word);
    // With no overlay above, or a type it has no anchor for, the parent stays and `wordPos` counts
    // from that one.
    if (const engine::Ref<GuideManager> overlay = Owner().GetInParent<GuideManager>()) {
        if (engine::GameObject* parent = overlay->AnchorFor(anchorType)) Owner().SetParent(parent);
    }
    // Re-parenting appends, so the place is set after it.
    Owner().SetLocalPosition(wordPos);
}

void GuideSimpleWord::PlayFadeIn() {
    if (fadeIn) fadeIn->Restart();
}

// --- GuideButtonHelper ---------------------------------------------------------------------------------------------

GuideButtonHelper& GuideButtonHelper::AddBehaviour(engine::GameObject& element) {
    return element.GetOrAdd<GuideButtonHelper>();
}

void GuideButtonHelper::Register(Kind kind, Callback callback) {
    // At most one slot is filled afterwards, so while a step waits for a drag, a click is logged
    // and does nothing else.
    ClearAll();
    switch (kind) {
        case Kind::Click: onClickEvent = std::move(callback); break;
        case Kind::Drag: onDragEvent = std::move(callback); break;
        case Kind::Press: onPressEvent = std::move(callback); break;
    }
}

void GuideButtonHelper::ClearAll() {
    onClickEvent = {};
    onDragEvent = {};
    onPressEvent = {};
}

void GuideButtonHelper::Fire(Callback& callback, engine::PointerEvent& event) {
    if (!callback) return;
    // The slot is emptied before the call, so a callback that registers the next step on this same
    // element keeps that registration, and the running function lives on in the local.
    Callback run = std::exchange(callback, {});
    run(event);
}

void GuideButtonHelper::OnPointerClick(engine::PointerEvent& event) {
    PELQDebug::Log("Guide OnPointerClick " + Owner().Name());
    Fire(onClickEvent, event);
}

void GuideButtonHelper::OnDrag(engine::PointerEvent& event) {
    PELQDebug::Log("Guide OnDrag " + Owner().Name());
    Fire(onDragEvent, event);
}

void GuideButtonHelper::OnPointerDown(engine::PointerEvent& event) {
    PELQDebug::Log("Guide OnPointerDown " + Owner().Name());
    Fire(onPressEvent, event);
}

// --- GuideHandTip --------------------------------------------------------------------------------------------------

void GuideHandTip::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("skipObj", skipObj, engine::Need::Optional);
}

void GuideHandTip::ShowSkipObj(bool show) {
    if (skipObj) skipObj->SetActive(show);
}

}  // namespace PELQ
