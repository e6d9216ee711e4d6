/*
 * Fills a pooled list from the title table and shows one chosen row in detail, with the button
 * that fits its state. FreshUI rebuilds the list and goes to the worn title, and Select moves the
 * choice. Both keep it in currentId, which Activate and Wear read when they build their requests.
 * The requests go out through ScreenSync, and each reply recalculates the player's attributes
 * before the detail is drawn again.
 */
#include "screens/main/cave/PlayerChenghaoPage.h"

#include <algorithm>
#include <utility>

#include "app/util/RichTextUtil.h"
#include "data/AbilityTable.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/GrowSimplePlayer.h"
#include "model/SaturatingMath.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

const DictPlayerChenghaoModel* TitleRow(int id) {
    return DictDataManager::Instance().dictPlayerChenghao->TryGetModel(id);
}

// A null row counts as not holding, so callers can pass the result of TitleRow straight in: an id
// without a row is masked in the list and refused by Activate.
bool ConditionsHold(const DictPlayerChenghaoModel* row) {
    return row && CommonDataUtil::CheckTaskCondition(row->tasks);
}

std::string AbilityText(const std::string& id) {
    const auto ability = DictDataManager::Instance().dictAbility->GetModel(id);
    return ability ? ability->desc : std::string();
}

}  // namespace

// --- PlayerChenghaoItem ---------------------------------------------------------------------------------------------

void PlayerChenghaoItem::Init(int titleId, std::function<void(LevelListRow&)> callback) {
    id = titleId;
    onClick = std::move(callback);
    const DictPlayerChenghaoModel* row = TitleRow(titleId);
    lvName->SetText(row ? RichTextUtil::AddColor(row->name, row->qulity) : std::string());
    // A pooled row may have served an earlier fill, so both overlays are set anew here, and
    // FreshUI marks the chosen row only after the fill.
    mask->SetActive(!ConditionsHold(row));
    selected->SetActive(false);
}

// --- PlayerChenghaoPage ---------------------------------------------------------------------------------------------

void PlayerChenghaoPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("itemTemplate", itemTemplate);
    fields.Link("grid", grid);
    fields.Link("equipBtn", equipBtn);
    fields.Link("activeBtn", activeBtn);
    fields.Link("notActive", notActive);
    fields.Link("currentEquip", currentEquip);
    fields.Link("jihuoAttriVal", jihuoAttriVal);
    fields.Link("equipAttriVal", equipAttriVal);
    fields.Link("conditionVal", conditionVal);
    fields.Link("closeBtn", closeBtn);
}

void PlayerChenghaoPage::DoLoad() {
    UIPage::DoLoad();
    itemTemplate->Owner().SetActive(false);
    ScreenPages::OnTap(*equipBtn, [this](engine::GameObject&) { Wear(); });
    ScreenPages::OnTap(*activeBtn, [this](engine::GameObject&) { Activate(); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void PlayerChenghaoPage::DoOpen() {
    UIPage::DoOpen();
    FreshUI();
}

void PlayerChenghaoPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    // Keeps the title chosen on the page, rather than going back to the worn one.
    const int keep = currentId;
    // FreshUI moves currentId to the worn title, or to 1, so the choice has to be saved before it.
    // Select then clears that row's mark and sets the saved one: with title 2 worn and 5 chosen,
    // the page ends on 5.
    FreshUI();
    if (PlayerChenghaoItem* row = LevelListRow::Find(pool, keep)) Select(*row);
}

// The stored ids are strings, so the number is turned into text and compared whole: 1 does not
// match an entry "11".
bool PlayerChenghaoPage::Activated(int titleId) {
    const auto& list = GrowFun::Ins().growFullPlayer().growSimplePlayer->active_chenghao_list();
    return std::ranges::find(list, std::to_string(titleId)) != list.end();
}

void PlayerChenghaoPage::FreshUI() {
    const DictPlayerChenghao& table = *DictDataManager::Instance().dictPlayerChenghao;
    const auto* rows = table.getList();
    if (!rows) return;
    PooledList::Fill(pool, *grid, *itemTemplate, *rows, [this](PlayerChenghaoItem& item, const auto* row) {
        item.Owner().SetName(std::to_string(pool.Count() - 1));
        item.Init(row->id, [this](LevelListRow& clicked) { Select(clicked); });
    });
    const auto worn = ToInt32(GrowFun::Ins().growFullPlayer().GetLongPropValByPropEnum("current_equip_chenghao_id"));
    // An id without a table row is read as no title worn, and the detail then falls back to title
    // 1.
    if (const DictPlayerChenghaoModel* row = TitleRow(worn)) {
        currentEquip->SetText("当前称号《" + row->name + "》");
        currentId = worn;
    } else {
        currentEquip->SetText("当前未佩戴称号");
        currentId = 1;
    }
    if (PlayerChenghaoItem* row = LevelListRow::Find(pool, currentId)) row->selected->SetActive(true);
    ShowDetail(currentId);
}

void PlayerChenghaoPage::Select(LevelListRow& item) {
    // currentId still names the old row here, so its mark must be cleared before the id is
    // overwritten.
    if (PlayerChenghaoItem* row = LevelListRow::Find(pool, currentId)) row->selected->SetActive(false);
    currentId = item.id;
    item.selected->SetActive(true);
    ShowDetail(currentId);
}

void PlayerChenghaoPage::ShowDetail(int titleId) {
    const DictPlayerChenghaoModel* row = TitleRow(titleId);
    const bool activated = Activated(titleId);
    // Exactly one of the three states shows: wear for an activated title, activate when the
    // conditions hold but it is not yet active, and the plain notice otherwise.
    const bool canActivate = !activated && ConditionsHold(row);
    equipBtn->SetActive(activated);
    activeBtn->SetActive(canActivate);
    notActive->SetActive(!activated && !canActivate);
    jihuoAttriVal->SetText(row ? AbilityText(row->jihuo) : std::string());
    equipAttriVal->SetText(row ? AbilityText(row->peidai) : std::string());
    conditionVal->SetText(row ? row->desc : std::string());
}

void PlayerChenghaoPage::Activate() {
    if (!ConditionsHold(TitleRow(currentId))) {
        UIBoxManager::Instance().CreatePopMessage("未完成激活条件");
        return;
    }
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    auto request = std::make_shared<pb::CSSyncInstData>();
    // The property is one string of ids joined by "#", and the request carries the whole new
    // value: "1#4" with title 6 chosen becomes "1#4#6".
    GrowNet::SetPlayerStringPropVal(
        *request, "active_chenghao_list",
        player.GetStringPropValByPropEnum("active_chenghao_list") + "#" + std::to_string(currentId));
    // The reply flag is not read: ShowDetail looks at the active list again, so the buttons follow
    // what the model holds by then.
    ScreenSync::Send(*this, std::move(request), CSMessageType::active_chenghao_id, [this](bool) {
        GrowFun::Ins().growFullPlayer().growSimplePlayer->FreshPlayerAttribute();
        ShowDetail(currentId);
    });
}

void PlayerChenghaoPage::Wear() {
    auto request = std::make_shared<pb::CSSyncInstData>();
    GrowNet::SetPlayerLongPropVal(*request, "current_equip_chenghao_id", currentId);
    ScreenSync::Send(*this, std::move(request), CSMessageType::equip_chenghao_id, [this](bool success) {
        GrowFun::Ins().growFullPlayer().growSimplePlayer->FreshPlayerAttribute();
        if (success) {
            if (const DictPlayerChenghaoModel* row = TitleRow(currentId))
                currentEquip->SetText("当前称号《" + row->name + "》");
        }
        ShowDetail(currentId);
    });
}

}  // namespace PELQ
