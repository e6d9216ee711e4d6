/*
 * Fills and drives the items shown in lists and fights. Scroll items pass their drags on to the
 * scroll view above them and use a flag to tell a tap from a drag, star rows draw their icons from
 * a pool, and fight numbers choose which of three texts to fill by the kind of value.
 */
#include "ui/pool/ListItems.h"

#include <cmath>

#include "base/Numbers.h"
#include "data/BuffTables.h"
#include "data/DictDataManager.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollView.h"
#include "ui/motion/TweenNumber.h"

namespace PELQ {

namespace {

engine::ScrollView* ScrollAbove(const engine::GameObject& item) {
    const engine::GameObject* parent = item.Parent();
    // The search starts at the parent, so a scroll view on the item itself is not used. Without
    // one above, the callers drop the event.
    return parent ? parent->GetInParent<engine::ScrollView>().Get() : nullptr;
}

}  // namespace

void UIScroolRectItem::OnBeginDrag(engine::PointerEvent& event) {
    if (engine::ScrollView* scroll = ScrollAbove(Owner())) scroll->OnBeginDrag(event);
}

void UIScroolRectItem::OnDrag(engine::PointerEvent& event) {
    // Stays set after the drag ends, so that a click arriving on release is still ignored; the
    // next press clears it.
    draged = true;
    if (engine::ScrollView* scroll = ScrollAbove(Owner())) scroll->OnDrag(event);
}

void UIScroolRectItem::OnEndDrag(engine::PointerEvent& event) {
    if (engine::ScrollView* scroll = ScrollAbove(Owner())) scroll->OnEndDrag(event);
}

void UIScroolRectItem::OnPointerDown(engine::PointerEvent& /*event*/) {
    draged = false;
}

void UIScroolRectItem::OnPointerClick(engine::PointerEvent& /*event*/) {
    if (!draged) OnClick();
}

void StarComponent::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("starTrans", starTrans);
    fields.Link("starItem", starItem);
}

void StarComponent::OnCreated() {
    starItem->SetActive(false);
    // Put on the template so that each clone already carries the part the pool asks it for.
    starPart = engine::Ref<StarPart>(starItem->GetOrAdd<StarPart>());
}

void StarComponent::ClearStars() {
    pool.Hide();
}

void StarComponent::FreshStars(int starNum) {
    // Going from five stars to three hides all five, then shows the first three again; zero or
    // less leaves the row empty.
    ClearStars();
    for (int i = 0; i < starNum; ++i) pool.GetTaskItem(*starTrans, *starPart).Show();
}

void TextNumComponent::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("num", num);
    fields.Link("dmg", dmg);
    fields.Link("dmgDesc", dmgDesc);
}

std::string TextNumComponent::FormatValue(double value) {
    // 0.25 is shown as 25%, while 1 is already a plain number. Zero and negative values take this
    // branch too.
    if (value < 1) return base::ToString(value * 100) + "%";
    return base::ToString(value);
}

void TextNumComponent::ShowExportProp(int propID, double value, bool isCrit) {
    const auto kind = static_cast<DictHeroExportPropEnum>(propID);
    const auto restart = [this] {
        if (const auto tween = dmg->Owner().Get<TweenNumber>()) tween->Restart();
    };
    // The fraction is cut towards zero, 12.9 to 12 and -12.9 to -12. Saturate stands in for a
    // plain cast, which is undefined for a double outside the integer's range.
    const std::string whole = base::ToString(base::Saturate<std::int64_t>(std::trunc(value)));
    if (kind == DictHeroExportPropEnum::XIXUE) {
        // Every branch sets all three texts, so nothing from an earlier use of the item remains.
        num->SetText("");
        dmg->SetText(whole);
        dmgDesc->SetText("吸血");
        restart();
        return;
    }
    if (kind == DictHeroExportPropEnum::DMG) {
        num->SetText("");
        dmg->SetText(whole);
        dmgDesc->SetText(isCrit ? "暴击" : "");
        restart();
        return;
    }
    // The row is dereferenced directly, so any other propID must exist in the table.
    const auto& row = *DictDataManager::Instance().dictHeroExportProp->GetModel(propID);
    num->SetText(kind == DictHeroExportPropEnum::MISS ? row.name : row.name + ":" + FormatValue(value));
    dmg->SetText("");
    dmgDesc->SetText("");
}

}  // namespace PELQ
