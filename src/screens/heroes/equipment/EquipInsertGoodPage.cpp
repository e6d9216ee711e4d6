/*
 * Lists the gems of one type that the own player holds and sets the chosen one into a socket of a
 * piece. DoOpen reads the piece's uid and the socket index from the page options and fills the
 * pooled list; each entry calls back into OnClickEquipGood with its gem id. That method builds one
 * request carrying both the bag changes and the changed piece, and the page closes when a
 * successful answer arrives.
 */
#include "screens/heroes/equipment/EquipInsertGoodPage.h"

#include <memory>
#include <optional>
#include <vector>

#include "base/Numbers.h"
#include "data/DictDataManager.h"
#include "data/GoodTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/UpdateData.h"
#include "protocol/PBConvert.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"

namespace PELQ {

namespace {

constexpr const char* kGemType = "baoshi";

}  // namespace

void EquipInsertGoodPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("component", component);
    fields.Link("grid", grid);
    fields.Link("closeBtn", closeBtn);
}

void EquipInsertGoodPage::DoLoad() {
    UIPage::DoLoad();
    // The linked entry serves as the template handed to PooledList::Fill, so it is hidden itself.
    component->Owner().SetActive(false);
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void EquipInsertGoodPage::DoOpen() {
    UIPage::DoOpen();
    // The options come from the detail page, or from a jump row typed into the tables: text that is not a whole
    // number names no piece and no socket, and choosing then does nothing.
    equipUid = base::TryParseExact<std::int64_t>(GetOptionValue("equipUid")).value_or(-1);
    // The fallback of -1 is what the range check in OnClickEquipGood rejects.
    goodPos = base::TryParseExact<int>(GetOptionValue("goodPos")).value_or(-1);
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    std::vector<std::string> held;
    for (const DictGoodModel* row : DictDataManager::Instance().dictGood->GetGoodsByType(kGemType)) {
        const auto stack = self.GetGrowGood(row->id);
        // A gem without a stack and a stack counted down to zero are both left out.
        if (stack && stack->instGood.goodnum() > 0) held.push_back(row->id);
    }
    PooledList::Fill(pool, *grid, *component, held, [this](EquipInsertGoodItem& entry, const std::string& id) {
        entry.Init(id, [this](const std::string& gem) { OnClickEquipGood(gem); });
    });
}

void EquipInsertGoodPage::DoReopen() {
    UIPage::DoReopen();
    // The held gems may have changed while the page was away, so reopening reads the options and
    // builds the list anew.
    DoOpen();
}

void EquipInsertGoodPage::DoClose() {
    UIPage::DoClose();
    pool.Hide();
}

void EquipInsertGoodPage::OnClickEquipGood(const std::string& goodId) {
    const auto piece = GrowFun::Ins().growFullPlayer().GetGrowEquipByUid(equipUid);
    // The piece is looked up at the tap, as it may be gone since the page opened. With three
    // slots, positions 0 to 2 pass.
    if (!piece || goodPos < 0 || goodPos >= static_cast<int>(piece->baoshiGoods.size())) return;
    // The slots are changed on a copy: the piece keeps its gems until the answer replaces its record.
    std::vector<std::string> slots = piece->baoshiGoods;
    const std::string oldGem = slots[static_cast<std::size_t>(goodPos)];
    slots[static_cast<std::size_t>(goodPos)] = goodId;
    UpdateData update;
    // With slots {a, b}, position 1 and choice c, the slots become {a, c}, b gets +1 and c gets
    // -1. An empty socket gives nothing back.
    if (!oldGem.empty()) update.AddGood(oldGem, 1);
    if (!goodId.empty()) update.AddGood(goodId, -1);
    auto request = update.ToNetData();
    pb::PBInstEquip& copy = *request->add_updateinstequips();
    // The request owns this record, so it must be filled before the request is moved into Send.
    copy = PBConvert::DeepCopy(piece->instEquip);
    copy.set_baoshigoods(GrowEquip::BaoshiString(slots));
    ScreenSync::Send(Owner(), std::move(request), CSMessageType::equip_insert_baoshi, [this](bool success) {
        if (success) Close();
    });
}

}  // namespace PELQ
