/*
 * Shows short messages as pooled items in a grid, and a marquee as one text moved across the tip
 * strip. OnCreated registers the item prefab under kItemPool, which has to happen before the first
 * message, because messages spawn by that name. A toast goes back to its pool through a delayed
 * Unspawn, while the marquee strip is hidden by an event on the plugged-in timeline. PopMessage is
 * independent of both and runs on its own routine.
 */
#include "ui/toast/MulityPopMessage.h"

#include <algorithm>

#include "app/time/TimeEventManager.h"
#include "app/util/VetraTools.h"
#include "base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Text.h"
#include "resources/pool/GameObjectPoolManager.h"

namespace PELQ {

namespace {

engine::Text* FirstText(engine::GameObject& object) {
    return object.GetInChildren<engine::Text>(engine::Inactive::Include).Get();
}

}  // namespace

void MulityPopMessage::Describe(engine::Fields& fields) {
    UIPart::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("prefab", prefab);
    fields.Link("tip", tip);
}

void MulityPopMessage::OnCreated() {
    tip->SetActive(false);
    // The prefab only serves as the pool's model, so it stays hidden; InnerShowMessage switches on
    // the items spawned from it.
    prefab->SetActive(false);
    GameObjectPoolManager::Instance(GetScene()).Regist(kItemPool, 10, prefab.Get());
}

void MulityPopMessage::OnStart() {
    // Loading centres the list at its own size; it covers its layer instead, so that on every shape of screen the
    // strip runs under the screen's top edge, where the home screen keeps room for it.
    Owner().SetAnchors({0, 0}, {1, 1});
    Owner().SetSizeDelta({0, 0});
    Owner().SetAnchoredPosition({0, 0});
}

void MulityPopMessage::ShowMessage(std::string_view text) {
    InnerShowMessage(text);
}

void MulityPopMessage::ShowLines(std::string_view text) {
    for (const std::string& line : base::Split(text, "\r\n", base::EmptyParts::Drop)) InnerShowMessage(line);
}

void MulityPopMessage::ShowMessage(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) InnerShowMessage(text);
}

void MulityPopMessage::InnerShowMessage(std::string_view text) {
    GameObjectPoolManager& pools = GameObjectPoolManager::Instance(GetScene());
    engine::GameObject* item = pools.Spawn(kItemPool);
    if (!item) return;
    VetraTools::SetCenterParent(*item, &grid->Owner());
    // The text is set before the item is activated, so a reused item does not appear with its
    // previous message.
    if (engine::Text* label = FirstText(*item)) label->SetText(std::string(text));
    item->SetActive(true);
    pools.Unspawn(item, static_cast<float>(kToastSeconds));
}

double MulityPopMessage::TipDuration(float preferredWidth) {
    // In seconds: 5, plus 5 for every 600 units of width, so a width of 600 takes 10 and 1200
    // takes 15.
    return preferredWidth / 600.0 * 5 + 5;
}

float MulityPopMessage::TipEnd(float preferredWidth) {
    // The line ends at -680 or further left. A width of 300 gives min(-380, -680) = -680, and 900
    // gives -980, so the width decides only above 600.
    return std::min(-80 - preferredWidth, -680.0F);
}

void MulityPopMessage::ShowTip(std::string_view text) {
    engine::Text* line = FirstText(*tip);
    if (!line) return;
    line->SetText(std::string(text));
    // An earlier run leaves the line at its end position, so it is put back before it moves again.
    line->Owner().SetAnchoredPosition({0, 0});
    const double duration = TipDuration(line->PreferredWidth());
    tip->SetActive(true);
    engine::MoveXTo(line->Owner(), TipEnd(line->PreferredWidth()), duration);
    if (timeline_) {
        // The event can outlive the panel, so the callback holds a Ref and tests it instead of
        // capturing `this`.
        const engine::Ref<MulityPopMessage> self(this);
        timeline_->CreateEvent(
            [self] {
                if (self) self->_HideTip();
            },
            duration);
    }
}

void MulityPopMessage::_HideTip() {
    tip->SetActive(false);
}

bool MulityPopMessage::IsShowTip() const {
    return tip->ActiveSelf();
}

void PopMessage::Describe(engine::Fields& fields) {
    UIPart::Describe(fields);
    fields.Link("label", label, engine::Need::Optional);
}

void PopMessage::OnStart() {
    StartRoutine(Rise());
}

engine::Routine PopMessage::Rise() {
    co_await engine::Seconds(1);
    // The delay equals the duration of the move below. The two must change together, or the text
    // vanishes before it arrives or lingers afterwards.
    GetScene().Destroy(Owner(), 1);
    engine::MoveYTo(Owner(), 668, 1).SetEase(engine::Ease::Linear);
}

}  // namespace PELQ
