/*
 * Fills a grid with the current month's rewards and lets the player claim the next one, by the
 * button or by tapping its cell. The player's month count is both the number of cells already
 * taken and the index of the next one, so it drives the markers, the button and the check on a
 * tapped cell. Both routes end in Sign, which sends the reward and the raised count together. The
 * marker and the count text change only after a successful answer.
 */
#include "screens/main/sign/SignPage.h"

#include <string>

#include "data/DictDataManager.h"
#include "data/RewardTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowPlayerProp.h"
#include "model/ServerClock.h"
#include "model/UpdateData.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

constexpr std::string_view kSignCount = "sign_count";

// Null when the player has no such record; both helpers below then give 0, so slot 0 is next and
// today's claim is still open.
const GrowPlayerProp* SignCount() {
    return GrowFun::Ins().growFullPlayer().GetGrowPropByPropEnum(kSignCount);
}
std::int64_t MonthCount() {
    const GrowPlayerProp* prop = SignCount();
    return prop ? prop->monthCount() : 0;
}
std::int64_t DayCount() {
    const GrowPlayerProp* prop = SignCount();
    return prop ? prop->dayliCount() : 0;
}

}  // namespace

// --- SignRewardItem ------------------------------------------------------------------------------------------------

void SignRewardItem::Describe(engine::Fields& fields) {
    RewardItemComponent::Describe(fields);
    fields.Link("flag", flag);
}

void SignRewardItem::Init(int slotIndex, std::string_view classId, std::string_view propId, std::string_view objId,
                          int objNum) {
    index = slotIndex;
    // With a month count of 3, slots 0, 1 and 2 show the marker and slot 3 is the next to claim.
    flag->SetActive(index < MonthCount());
    SetIcon(classId, propId, objId, objNum);
}

// --- SignPage ------------------------------------------------------------------------------------------------------

void SignPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("itemTemplate", itemTemplate);
    fields.Link("grid", grid);
    fields.Link("signBtn", signBtn);
    fields.Link("signCount", signCount);
    fields.Link("closeBtn", closeBtn);
}

void SignPage::DoLoad() {
    UIPage::DoLoad();
    itemTemplate->Owner().SetActive(false);
    ScreenPages::OnTap(*signBtn, [this](engine::GameObject&) { SignNext(); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void SignPage::DoOpen() {
    UIPage::DoOpen();
    const int month = ServerClock::Current().CurrentTime().Month();
    const auto& rows = DictDataManager::Instance().dictRewardSign->GetModels(month);
    int k = 0;
    PooledList::Fill(pool, *grid, *itemTemplate, rows, [this, &k](SignRewardItem& slot, const auto* row) {
        // Slots are numbered from 0 in table order, because Sign compares the index with the month
        // count.
        PooledList::NameByPlace(pool, slot);
        slot.Init(k++, row->class_id, row->prop_id, row->obj_id, row->obj_num);
        // The callback captures only the page: k is a local of DoOpen and is gone by the time a
        // cell is tapped.
        slot.SetCallBack([this](RewardItemComponent& cell) { Sign(static_cast<SignRewardItem&>(cell)); }, {}, {});
    });
    ShowCount();
}

void SignPage::DoClose() {
    UIPage::DoClose();
    pool.Hide();
}

void SignPage::ShowCount() {
    signCount->SetText("本月已签到次数:" + std::to_string(MonthCount()));
}

void SignPage::SignNext() {
    const std::int64_t next = MonthCount();
    // With 30 cells and a count of 30 nothing is left to claim; the check also keeps the index
    // inside the pool when the month has no rows.
    if (next < 0 || next >= pool.Count()) return;
    Sign(*pool.items[static_cast<std::size_t>(next)]);
}

void SignPage::Sign(SignRewardItem& item) {
    if (DayCount() > 0) return;
    // Only the cell right after the taken ones passes, so tapping a taken cell or one further
    // ahead does nothing.
    if (item.index != MonthCount()) return;
    UpdateData update;
    update.Add(item.classId, item.propId, item.objId, item.objNum);
    // The count travels in the same request as the reward, since it is what closes the day and
    // moves on to the next cell.
    update.AddPlayerPropCount(kSignCount, 1);
    const engine::Ref<SignRewardItem> slot = item;
    // The text is built now because update is a local that the answer's callback cannot reach.
    const std::string gained = update.ToDropSB();
    ScreenSync::Send(*this, update.ToNetData(), CSMessageType::get_sign_reward, [this, slot, gained](bool success) {
        if (!success) return;
        if (slot) slot->flag->SetActive(true);
        UIBoxManager::Instance().CreateMulityPopMessage(gained);
        ShowCount();
    });
}

}  // namespace PELQ
