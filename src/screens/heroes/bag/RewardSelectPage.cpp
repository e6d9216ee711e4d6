/*
 * Lets the player pick one item out of a chest. DoOpen turns the chest's content rows into drops,
 * ShowChoices builds a tab for each, and a tab tap stores its index through OnSelect. Confirm uses
 * that index to read the drop, so drops, tabs and selectIndex must keep the same order.
 */
#include "screens/heroes/bag/RewardSelectPage.h"

#include <utility>

#include "data/DictDataManager.h"
#include "data/GoodTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/UpdateData.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/RewardItemComponent.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

// Name of the child object in a tab that carries the item's name.
constexpr const char* kChoiceName = "itemName";

}  // namespace

void RewardSelectPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("choiceTemplate", choiceTemplate);
    fields.Link("attribute", attribute);
    fields.Link("ok", ok);
    fields.Link("closeBtn", closeBtn);
}

void RewardSelectPage::DoLoad() {
    UIPage::DoLoad();
    choiceTemplate->Owner().SetActive(false);
    ScreenPages::OnTap(*ok, [this](engine::GameObject&) { Confirm(); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void RewardSelectPage::DoOpen() {
    UIPage::DoOpen();
    boxSelectGoodId = GetOptionValue("boxSelectGoodId");
    std::vector<Drop> choices;
    for (const DictGoodBaoxiangModel* row : DictDataManager::Instance().dictGoodBaoxiang->GetModels(boxSelectGoodId)) {
        choices.emplace_back(row->class_id, row->prop_id, row->obj_id, row->obj_num);
    }
    ShowChoices(std::move(choices));
}

// Runs the whole opening again, so the chest id is read afresh and the choice returns to the first
// tab.
void RewardSelectPage::DoReopen() {
    UIPage::DoReopen();
    DoOpen();
}

void RewardSelectPage::DoClose() {
    UIPage::DoClose();
    pool.Hide();
}

std::shared_ptr<GrowGood> RewardSelectPage::gg() const {
    return GrowFun::Ins().growFullPlayer().GetGrowGood(boxSelectGoodId);
}

void RewardSelectPage::ShowChoices(std::vector<Drop> choices) {
    drops = std::move(choices);
    // Reset with the list, because an index left from a longer list could point past the end of
    // this one.
    selectIndex = 0;
    pool.Hide();
    engine::GameObject& group = attribute->tg->Owner();
    for (const Drop& drop : drops) {
        // Each drop gets a tab even if its icon or name object is absent. Skipping one would shift
        // later tabs against drops.
        ToggleHelper& tab = PooledList::NextRow(pool, group, *choiceTemplate);
        if (const auto cell = tab.Owner().GetInChildren<RewardItemComponent>(engine::Inactive::Include)) {
            cell->SetIcon(drop.className, drop.propName, drop.objName, drop.objNum);
        }
        if (const auto name = tab.Owner().Find(kChoiceName)) {
            if (const auto text = name->Get<engine::Text>()) {
                text->SetText(CommonDataUtil::DropToName(drop.className, drop.propName, drop.objName));
            }
        }
    }
    // A chest without contents has no tabs to load: there is nothing to choose, and confirming does nothing.
    if (drops.empty()) return;
    // Loaded after all tabs are in place. Opening tab 0 then agrees with the selectIndex set
    // above.
    attribute->DoLoad([this](int index) { OnSelect(index); });
    attribute->OpenWithToggleIndex(0);
}

void RewardSelectPage::OnSelect(int index) {
    selectIndex = index;
}

void RewardSelectPage::Confirm() {
    if (drops.empty() || selectIndex < 0 || selectIndex >= static_cast<int>(drops.size())) return;
    // Opened by a jump row, or after the last chest went elsewhere: without a chest nothing may be granted.
    const auto chests = gg();
    if (!chests || chests->instGood.goodnum() < 1) {
        UIBoxManager::Instance().CreatePopMessage("物品不足!");
        return;
    }
    // A copy, captured by value below, so the reply names the item that was sent even if drops has
    // been filled anew by then.
    const Drop chosen = drops[static_cast<std::size_t>(selectIndex)];
    UpdateData update;
    update.AddDrop(chosen);
    // The cost is an entry with the count -1, sent along with the gain so that neither goes
    // without the other.
    update.Add("good", "", boxSelectGoodId, -1);
    ScreenSync::Send(Owner(), update.ToNetData(), CSMessageType::baoxiang_box_select_one, [this, chosen](bool success) {
        // On failure the page stays open with the choice kept, so the player can confirm again.
        if (!success) return;
        UIBoxManager::Instance().CreatePopMessage(CommonDataUtil::GetDropToString(chosen));
        Close();
    });
}

}  // namespace PELQ
