/*
 * Fills the slots with equipment, adds up what the pieces give back and sends the dismantling to
 * the server. DoOpen prunes the player's choice and places it, or lets FreshUI pick pieces when
 * nothing is left of it. After that the cells hold the working choice: GetItemList and Dismantle
 * read them, and a tap on a full slot takes its piece out.
 */
#include "screens/heroes/dismantle/EquipCostCtrl.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Numbers.h"
#include "data/EquipTables.h"
#include "data/LanguageUtil.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/UpdateData.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

// Ids travel between the pages as text. Text that is no number gives no uid: DoOpen drops such an
// entry, and InsertUI empties its slot.
std::optional<std::int64_t> Uid(const std::string& text) {
    return base::TryParse<std::int64_t>(text);
}

}  // namespace

void EquipCostCtrl::Describe(engine::Fields& fields) {
    CostSlotsCtrl::Describe(fields);
    fields.Link("equipCostDetail", equipCostDetail);
}

void EquipCostCtrl::DoOpen(std::vector<std::string>& selectedItemList) {
    equipCostDetail->SetText(LanguageUtil::Get("equipCostDetail"));
    // A piece dismantled since the choice was made is gone from the model: the choice forgets it.
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    // The list belongs to the page and comes by reference, so the dropped ids are gone from the
    // stored choice as well.
    std::erase_if(selectedItemList, [&self](const std::string& id) {
        const auto uid = Uid(id);
        return !uid || !self.GetGrowEquipByUid(*uid);
    });
    if (selectedItemList.empty()) {
        FreshUI();
    } else {
        InsertUI(selectedItemList);
    }
}

void EquipCostCtrl::InsertUI(const std::vector<std::string>& selectedItemList) {
    PlaceInOrder(selectedItemList, [](CostItem& slot, const std::string& id) {
        if (const auto uid = Uid(id)) {
            slot.InitEquip(*uid);
        } else {
            slot.Removed();
        }
    });
}

void EquipCostCtrl::FreshUI() {
    const auto& candidates = GrowFun::Ins().growFullPlayer().normalEquipList;
    std::size_t next = 0;
    // From the end of the list, which stays as it is.
    for (auto it = candidates.rbegin(); it != candidates.rend() && next < equipCostSolts.size(); ++it) {
        const GrowEquip& piece = **it;
        const DictEquipEquipModel* row = piece.modelData();
        // Quality 11 is still taken, 12 is not. A skipped piece does not advance next, so the
        // slots fill without gaps.
        if (!row || piece.instEquip.herouid() > 0 || row->qulity > kTopAutoQuality) continue;
        equipCostSolts[next++]->InitEquip(piece.instEquip.id());
    }
    // With five suitable pieces, slots 5 to 7 are emptied, which also removes what an earlier
    // filling left there.
    for (; next < equipCostSolts.size(); ++next) equipCostSolts[next]->Removed();
}

std::vector<std::string> EquipCostCtrl::GetItemList() const {
    std::vector<std::string> ids;
    for (const engine::Ref<CostItem>& slot : equipCostSolts) {
        if (slot && slot->bagItem->equipUid > 0) ids.push_back(std::to_string(slot->bagItem->equipUid));
    }
    return ids;
}

void EquipCostCtrl::OnSlotClick(CostItem& slot) {
    // A tap on a full slot only empties it; a second tap then opens the selection with the pieces
    // still placed.
    if (slot.bagItem->equipUid > 0) {
        slot.Removed();
        return;
    }
    OpenSelection(slot, "equip", GetItemList());
}

void EquipCostCtrl::Dismantle() {
    UpdateData delta;
    std::vector<std::int64_t> uids;
    for (const engine::Ref<CostItem>& slot : equipCostSolts) {
        const auto piece = slot ? slot->bagItem->ge() : nullptr;
        // A slot that yields no piece adds neither a deletion nor a gain, so both sides of the
        // request describe the same pieces.
        if (!piece) continue;
        uids.push_back(piece->instEquip.id());
        delta.Add(piece->Cost());
    }
    if (uids.empty()) return;
    // The gains form the request and the deletions are added to it, so both go to the server
    // together.
    auto request = delta.ToNetData();
    for (const std::int64_t uid : uids) request->add_deleteequips(uid);
    // Counts dismantles, not pieces: eight pieces at once still add 1.
    GrowNet::AddPlayerPropCount(*request, "resolve_equip_count", 1);
    // Made now and copied into the callback, because delta is a local and is gone when the answer
    // comes.
    const std::string gains = delta.ToDropSB();
    ScreenSync::Send(*this, std::move(request), CSMessageType::cost_equip, [this, gains](bool success) {
        if (!success) return;
        // Refilled only after success, from the list as it then stands; a refused request leaves
        // the slots as they were.
        FreshUI();
        UIBoxManager::Instance().CreateMulityPopMessage(gains);
    });
}

}  // namespace PELQ
