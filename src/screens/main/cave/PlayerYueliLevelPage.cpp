/*
 * Lists the experience levels in a pooled grid, shows the bonus and reward of the chosen one, and
 * pays experience points to rise by a single level. The player's own level is read from the model
 * at each use, while currentLv is only the level being looked at; the buttons and the checks in
 * LevelUp compare the two. A successful rise recalculates the attributes, announces the gain and
 * runs FreshUI again.
 */
#include "screens/main/cave/PlayerYueliLevelPage.h"

#include <utility>

#include "app/util/RichTextUtil.h"
#include "data/AbilityTable.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "data/TaskTable.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/GrowSimplePlayer.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/UISound.h"

namespace PELQ {

namespace {

int PlayerLevel() {
    return GrowFun::Ins().growFullPlayer().instPlayer().yuelilev();
}

}  // namespace

// --- PlayerYueliLevItem ---------------------------------------------------------------------------------------------

void PlayerYueliLevItem::Describe(engine::Fields& fields) {
    LevelListRow::Describe(fields);
    fields.Link("lv", lv);
}

void PlayerYueliLevItem::Init(int level, std::function<void(LevelListRow&)> callback) {
    id = level;
    onClick = std::move(callback);
    const auto row = DictDataManager::Instance().dictPlayerYueliLevel->GetModel(level);
    lv->SetText(std::to_string(level) + "阶");
    lvName->SetText(row ? RichTextUtil::AddColor(row->name, row->qulity) : std::string());
    // One level ahead stays unmasked: at level 3, row 4 is clear and rows from 5 up are masked.
    mask->SetActive(level > PlayerLevel() + 1);
    selected->SetActive(false);
}

// --- PlayerYueliLevelPage -------------------------------------------------------------------------------------------

void PlayerYueliLevelPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("lv", lv);
    fields.Link("lvName", lvName);
    fields.Link("itemTemplate", itemTemplate);
    fields.Link("grid", grid);
    fields.Link("yueliVal", yueliVal);
    fields.Link("attriVal", attriVal);
    fields.Link("rewatdVal", rewatdVal);
    fields.Link("hadPass", hadPass);
    fields.Link("advanceBtn", advanceBtn);
    fields.Link("closeBtn", closeBtn);
}

void PlayerYueliLevelPage::DoLoad() {
    UIPage::DoLoad();
    itemTemplate->Owner().SetActive(false);
    ScreenPages::OnTap(*advanceBtn, [this](engine::GameObject&) { LevelUp(); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void PlayerYueliLevelPage::DoOpen() {
    UIPage::DoOpen();
    // Set before FreshUI, which marks and details this row. DoOnCoverPageRemove leaves it alone,
    // so a page that was covered comes back to the level chosen on it.
    currentLv = PlayerLevel();
    FreshUI();
}

void PlayerYueliLevelPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    FreshUI();
}

void PlayerYueliLevelPage::FreshUI() {
    const DictPlayerYueliLevel& table = *DictDataManager::Instance().dictPlayerYueliLevel;
    const auto* rows = table.getList();
    if (!rows) return;
    PooledList::Fill(pool, *grid, *itemTemplate, *rows, [this](PlayerYueliLevItem& item, const auto* row) {
        item.Owner().SetName(std::to_string(pool.Count() - 1));
        item.Init(row->id, [this](LevelListRow& clicked) { Select(clicked); });
    });
    const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const DictPlayerYueliLevelModel* level = player.yueliLevModel();
    lv->SetText(std::to_string(PlayerLevel()) + "阶");
    lvName->SetText(level ? RichTextUtil::AddColor(level->name, level->qulity) : std::string());
    // upExp comes from the row of the level the player is on, so it is the price of leaving that
    // level, the same figure LevelUp checks and takes. Without a row it shows as 0.
    yueliVal->SetText(std::to_string(player.yueli_val()) + "/" + std::to_string(level ? level->upExp : 0));
    if (PlayerYueliLevItem* row = LevelListRow::Find(pool, currentLv)) row->selected->SetActive(true);
    ShowDetail(currentLv);
}

void PlayerYueliLevelPage::Select(LevelListRow& item) {
    if (PlayerYueliLevItem* row = LevelListRow::Find(pool, currentLv)) row->selected->SetActive(false);
    currentLv = item.id;
    item.selected->SetActive(true);
    ShowDetail(currentLv);
}

void PlayerYueliLevelPage::ShowDetail(int level) {
    const int own = PlayerLevel();
    // With an own level of 3, level 4 shows the advance button, 3 and below show the passed mark,
    // and 5 upward show neither.
    advanceBtn->SetActive(level == own + 1);
    hadPass->SetActive(level != own + 1 && own >= level);
    const DictDataManager& dict = DictDataManager::Instance();
    const auto row = dict.dictPlayerYueliLevel->GetModel(level);
    const DictAbilityModel* ability = row ? dict.dictAbility->GetModel(row->advance_add).Get() : nullptr;
    attriVal->SetText(ability ? ability->desc : std::string());
    // A missing level row, an empty task id and an unknown task all end in the same 无.
    if (!row || row->reward_task.empty()) {
        rewatdVal->SetText("无");
        return;
    }
    const auto task = dict.dictRewardTask->GetModel(row->reward_task);
    rewatdVal->SetText(task ? CommonDataUtil::GetDropsToStrings(CommonDataUtil::ConvertRewardsToDropData(task->rewards))
                            : "无");
}

void PlayerYueliLevelPage::LevelUp() {
    const int own = PlayerLevel();
    if (currentLv == own) return;
    // Lower levels are refused by the same test as skipped ones: at level 3 only 4 goes on, and 2
    // gets the message just as 5 does.
    if (currentLv != own + 1) {
        UIBoxManager::Instance().CreatePopMessage("无法跨级提升阅历等级");
        return;
    }
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const DictPlayerYueliLevelModel* level = player.yueliLevModel();
    if (!level || player.yueli_val() < level->upExp) {
        UIBoxManager::Instance().CreatePopMessage("阅历不够，无法提升");
        return;
    }
    auto request = std::make_shared<pb::CSSyncInstData>();
    GrowNet::AddPlayerPropCount(*request, "yueli_val", -level->upExp);
    *request->mutable_updateinstplayer() = player.instPlayer();
    // The assignment above copies the whole player record, old level included, so the new level
    // has to be written after it; the other way round the request would carry the old one.
    request->mutable_updateinstplayer()->set_yuelilev(own + 1);
    // The attributes are copied before sending, because the reply recalculates them and still
    // needs the old values to work out the gain it announces.
    const NormalAttributeData before = player.growSimplePlayer->yueliAttributeData;
    ScreenSync::Send(*this, std::move(request), CSMessageType::player_yueli_dengji_tisheng,
                     [this, before](bool success) {
                         if (!success) return;
                         GrowSimplePlayer& simple = *GrowFun::Ins().growFullPlayer().growSimplePlayer;
                         simple.FreshPlayerAttribute();
                         NormalAttributeData gain = simple.yueliAttributeData;
                         gain.Des(before);
                         UISound::PlayClip("audio/ui/hero_up");
                         UIBoxManager::Instance().CreatePopUIParticle("effect/ui_gongxishengxin");
                         UIBoxManager::Instance().CreateMulityPopMessage(CommonDataUtil::NormalAttributeToSB(gain));
                         // If the choice has not moved, currentLv equals the player's level once
                         // the model holds the new one, so the redraw turns the advance button
                         // into the passed mark.
                         FreshUI();
                     });
}

}  // namespace PELQ
