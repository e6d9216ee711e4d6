/*
 * Shows the chosen item in one of three overlaid detail widgets and carries out what its two
 * buttons do. Init picks the widget by class and stores an equipment uid or a goods id; a tap
 * resolves that identity in the player's model again, so an item no longer there does nothing.
 * Goods then branch on their good_type: some open a page, some show a message, and opening a chest
 * or fusing gems sends an UpdateData through ScreenSync. Questions answered later work on copied
 * ids, not on the members.
 */
#include "screens/heroes/bag/GrowItemDetailComponent.h"

#include <utility>

#include "base/Numbers.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/UpdateData.h"
#include "model/requests/NetHeroUtil.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/bag/GrowGoodItemDetailComponent.h"
#include "screens/heroes/equipment/GrowEquipItemDetailComponent.h"
#include "screens/heroes/items/PlayerItemDetailComponent.h"
#include "screens/main/home/MainPage.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"

namespace PELQ {

namespace {

// Null when the page is not there or is of another type, so each caller tests the result before
// using it.
MainPage* Home() {
    return dynamic_cast<MainPage*>(UIPageManager::Instance().GetPage("MainPage"));
}

// The row stays the dictionary's own. Callers take null to mean that the id has no row.
const DictGoodModel* GoodRow(std::string_view id) {
    return DictDataManager::Instance().dictGood->GetModel(id).Get();
}

}  // namespace

void GrowItemDetailComponent::Describe(engine::Fields& fields) {
    UIPart::Describe(fields);
    fields.Link("equip", equip);
    fields.Link("good", good);
    fields.Link("player", player);
    fields.Link("useBtn", useBtn);
    fields.Link("getBtn", getBtn);
    fields.Link("useBtnText", useBtnText);
}

void GrowItemDetailComponent::OnCreated() {
    UIPart::OnCreated();
    ScreenPages::OnTap(*useBtn, [this](engine::GameObject&) { OnUse(); });
    ScreenPages::OnTap(*getBtn, [this](engine::GameObject&) { OnGetFrom(); });
}

std::shared_ptr<GrowEquip> GrowItemDetailComponent::ge() const {
    if (equipUid == -1) return nullptr;
    return GrowFun::Ins().growFullPlayer().GetGrowEquipByUid(equipUid);
}

std::shared_ptr<GrowGood> GrowItemDetailComponent::gg() const {
    if (goodId.empty()) return nullptr;
    return GrowFun::Ins().growFullPlayer().GetGrowGood(goodId);
}

// Compares addresses, so null matches none of the three and hides them all.
void GrowItemDetailComponent::ShowOnly(engine::GameObject* filled) {
    // The widgets lie over one another and clearing leaves their icons, so only the filled one may show.
    equip->Owner().SetActive(filled == &equip->Owner());
    good->Owner().SetActive(filled == &good->Owner());
    player->Owner().SetActive(filled == &player->Owner());
}

// Which id counts depends on the class: props of a player use propId, while equipment and goods
// use objId. A hero is accepted but fills no widget, and an unknown class switches off the whole
// panel.
void GrowItemDetailComponent::Init(std::string_view classId, std::string_view propId, std::string_view objId) {
    // All three first: an item of a class that fills none must not leave the last item's widget behind.
    ClearUI();
    ShowOnly(nullptr);
    equipUid = -1;
    goodId.clear();
    useBtnText->SetText("使用");
    if (classId == "player") {
        InitPlayer(propId);
    } else if (classId == "equip") {
        // Text that does not parse becomes -1, which ge() takes as no equipment. InitEquip then
        // fills nothing, and the widgets stay hidden as ShowOnly(nullptr) left them.
        InitEquip(base::TryParseExact<std::int64_t>(objId).value_or(-1));
    } else if (classId == "good") {
        InitGood(objId);
    } else if (classId != "hero") {
        Owner().SetActive(false);
    }
}

void GrowItemDetailComponent::InitPlayer(std::string_view propId) {
    equipUid = -1;
    goodId.clear();
    good->ClearUI();
    equip->CLearUI();
    player->FreshUI(propId);
    ShowOnly(&player->Owner());
    useBtnText->SetText("使用");
}

void GrowItemDetailComponent::InitEquip(std::int64_t uid) {
    equipUid = uid;
    goodId.clear();
    useBtnText->SetText("详情");
    player->ClearUI();
    good->ClearUI();
    if (const auto piece = ge()) {
        equip->FreshUI(*piece);
        ShowOnly(&equip->Owner());
    }
}

void GrowItemDetailComponent::InitGood(std::string_view id) {
    equipUid = -1;
    goodId = id;
    const DictGoodModel* row = GoodRow(goodId);
    // An id without a row gets an empty type and so the general label. Only the label is chosen
    // here; the action is chosen separately in CheckWhatGoodToDo, so a new kind may need a branch
    // in both.
    const std::string type = row ? row->good_type : std::string();
    if (type == "suipian") {
        useBtnText->SetText("召唤");
    } else if (type == "equip_suipian") {
        useBtnText->SetText("合成");
    } else if (type == "girl_suipian") {
        useBtnText->SetText("宠幸");
    } else {
        useBtnText->SetText("使用");
    }
    player->ClearUI();
    equip->CLearUI();
    good->FreshUI(goodId);
    ShowOnly(&good->Owner());
}

void GrowItemDetailComponent::ClearUI() {
    equip->CLearUI();
    good->ClearUI();
    player->ClearUI();
}

void GrowItemDetailComponent::OnUse() {
    // The Init methods clear one identity when they set the other, so at most one of the two
    // branches can apply.
    if (const auto piece = ge()) {
        ScreenPages::OpenFrom(*useBtn, kEquipDetailPage,
                              "equipUid=" + std::to_string(piece->instEquip.id()) +
                                  "&pid=" + std::to_string(piece->instEquip.playeruid()));
    } else if (gg()) {
        CheckWhatGoodToDo();
    }
}

void GrowItemDetailComponent::OnGetFrom() {
    // The page reads the prop id as written: two double-quote characters.
    if (const auto piece = ge()) {
        // Sends the table id of the equipment, not the uid that OnUse sends, because the source
        // belongs to the kind of item and not to the single piece.
        ScreenPages::OpenFrom(*getBtn, kGetFromPage, "classId=equip&propId=\"\"&objId=" + piece->instEquip.equipid());
    } else if (gg()) {
        ScreenPages::OpenFrom(*getBtn, kGetFromPage, "classId=good&propId=\"\"&objId=" + goodId);
    }
}

void GrowItemDetailComponent::CheckWhatGoodToDo() {
    const auto stack = gg();
    // A stack counting 0 or less is treated like a missing one, so each action below starts with
    // at least one unit. A kind without a branch does nothing.
    if (!stack || stack->instGood.goodnum() <= 0) return;
    const DictGoodModel* row = GoodRow(goodId);
    if (!row) return;
    const std::string& type = row->good_type;
    if (type == "yaoshui") {
        ToDoEatHeroExp();
    } else if (type == "zhujiao_yaoshui") {
        ToDoEatPlayerExp();
    } else if (type == "baoxiang") {
        ToDoOpenBaoxiang();
    } else if (type == "suipian") {
        ToDoSummonHero();
    } else if (type == "girl_suipian") {
        ToGirlSubPage();
    } else if (type == "equip_suipian") {
        ToDoCompoundEquip();
    } else if (type == "zhizuojuan") {
        ToDoBuildWeapon();
    } else if (type == "flower") {
        ToDoSendFlower();
    } else if (type == "daoju") {
        UIBoxManager::Instance().CreatePopMessage("道具用来合成装备");
    } else if (type == "renwu") {
        UIBoxManager::Instance().CreatePopMessage("任务物品");
    } else if (type == "baoshi") {
        ToDoCompoundGood();
    } else if (type == "baoxiang_select") {
        ToSelectBaoxiang();
    }
}

void GrowItemDetailComponent::ToDoEatHeroExp() {
    UIBoxManager::Instance().CreatePopMessage("请直接前往阵容界面增加英雄经验");
}

void GrowItemDetailComponent::ToDoEatPlayerExp() {
    ScreenPages::OpenFrom(*useBtn, kFeedPage, "player=True");
}

// Lists the full contents of a chest; nothing is drawn at random here. The chest kEveryEquipChest
// has its contents built from the equipment table, one of each row, while the others take items
// and amounts from the chest table.
std::vector<Drop> GrowItemDetailComponent::ChestDrops(std::string_view chestId) {
    std::vector<Drop> drops;
    const DictDataManager& dict = DictDataManager::Instance();
    if (chestId == kEveryEquipChest) {
        if (const auto* rows = dict.dictEquipEquip->getList()) {
            for (const DictEquipEquipModel* row : *rows) drops.emplace_back("equip", "", row->id, 1);
        }
        return drops;
    }
    for (const DictGoodBaoxiangModel* row : dict.dictGoodBaoxiang->GetModels(chestId)) {
        drops.emplace_back(row->class_id, row->prop_id, row->obj_id, row->obj_num);
    }
    return drops;
}

void GrowItemDetailComponent::ToDoOpenBaoxiang() {
    const std::vector<Drop> drops = ChestDrops(goodId);
    // The contents and the chest that pays for them go into one update, so gain and cost are sent
    // together. The answer handler holds its own copy of the list, since the local one ends with
    // this method.
    UpdateData update;
    update.AddDrops(drops);
    update.AddGood(goodId, -1);
    ScreenSync::Send(Owner(), update.ToNetData(), CSMessageType::baoxiang_box_open, [drops](bool success) {
        if (success) UIBoxManager::Instance().CreatRewardPage(drops);
    });
}

void GrowItemDetailComponent::ToDoSummonHero() {
    const DictGoodModel* row = GoodRow(goodId);
    if (!row) return;
    // Captured now: the box closes, and the bag may show another item, before its answer is heard.
    const std::string heroId = row->suit_hero_id;
    UIBoxManager& boxes = UIBoxManager::Instance();
    // A hero already owned is not summoned again; the player is offered a visit to its page
    // instead.
    if (GrowFun::Ins().growFullPlayer().GetGrowHero(heroId)) {
        boxes.CreatYesAndNoBox("确定", "取消", "已拥有更该英雄，是否前往英雄界面？",
                               engine::Tied(Owner(),
                                            [heroId](bool yes) {
                                                if (!yes) return;
                                                if (MainPage* home = Home())
                                                    home->ShowHeroSubOptions("heroId=" + heroId);
                                            }),
                               false);
        return;
    }
    // Tested before the question, so the player is not asked to confirm a summoning that the
    // shards do not cover.
    if (!GrowHero::CanSummon(heroId)) {
        boxes.CreatePopMessage("碎片数量不足");
        return;
    }
    // Two steps follow each other: the yes in the box sends the request, and the answer to the
    // request opens the hero's page. Both handlers are tied to the owner, and the inner one uses
    // the id it is handed, not the members.
    boxes.CreatYesAndNoBox(
        "召唤", "取消", "确定召唤英雄?",
        engine::Tied(Owner(),
                     [this, heroId](bool yes) {
                         if (!yes) return;
                         NetHeroUtil::HeroSummon(
                             heroId, engine::Tied(Owner(), [](const std::string& summoned) {
                                 if (MainPage* home = Home()) {
                                     // The openType parameter sets a fresh summoning apart from
                                     // the plain visit above, which passes the hero id alone.
                                     home->ShowHeroSubOptions("heroId=" + summoned + "&openType=summonHero");
                                 }
                             }));
                     }),
        false);
}

void GrowItemDetailComponent::ToGirlSubPage() {
    const DictGoodModel* row = GoodRow(goodId);
    if (!row) return;
    if (MainPage* home = Home()) home->ShowHouGongSubOptions("heroId=" + row->suit_hero_id);
}

void GrowItemDetailComponent::ToDoCompoundEquip() {
    const auto& recipes = DictDataManager::Instance().dictEquipEquipCbaCost->GetTargetEquipsFormGoodId(goodId);
    // Goods that no recipe uses do nothing. Where several recipes use them, the first in the list
    // becomes the page's target.
    if (recipes.empty()) return;
    ScreenPages::OpenFrom(*useBtn, kForgePage, "targetId=" + recipes.front()->equip_id);
}

void GrowItemDetailComponent::ToDoBuildWeapon() {
    // The same lookup serves here, because recipes are searched by goods id and not by kind.
    ToDoCompoundEquip();
}

void GrowItemDetailComponent::ToDoSendFlower() {
    // Empty options name no hero, unlike ToGirlSubPage, which passes the one the shards belong to.
    if (MainPage* home = Home()) home->ShowHouGongSubOptions("");
}

void GrowItemDetailComponent::ToDoCompoundGood() {
    OfferCompound(goodId);
}

// Takes the gem as a parameter and copies it into the handler, so the answer applies to the gem
// that was asked about even if Init has since put other goods into goodId.
void GrowItemDetailComponent::OfferCompound(const std::string& gemId) {
    const DictGoodModel* row = GoodRow(gemId);
    // For a gem, suit_hero_id holds the goods id of the gem it is fused into, not a hero. Where it
    // is empty there is nothing to make, and no question is asked.
    if (!row || row->suit_hero_id.empty()) return;
    UIBoxManager::Instance().CreatThreeBox("合成", "全部合成", "取消", "是否升级宝石，升级宝石需要同等级三个宝石合成？",
                                           engine::Tied(Owner(), [this, gemId](int choice) {
                                               // 0 and 1 are the first two buttons in the order
                                               // given to the box; any other choice changes
                                               // nothing.
                                               if (choice == 0) Compound(gemId, false);
                                               if (choice == 1) Compound(gemId, true);
                                           }));
}

void GrowItemDetailComponent::Compound(const std::string& gemId, bool all) {
    const DictGoodModel* row = GoodRow(gemId);
    const auto stack = GrowFun::Ins().growFullPlayer().GetGrowGood(gemId);
    // Checked at the time of the answer, because the stack may have changed while the box was
    // open. Three gems are the price of one.
    if (!row || row->suit_hero_id.empty() || !stack || stack->instGood.goodnum() < 3) return;
    // Whole-number division leaves the remainder in the bag: with 8 gems, fusing all makes 2,
    // takes 6 and leaves 2, while a single fusion makes 1 and leaves 5.
    const int made = all ? stack->instGood.goodnum() / 3 : 1;
    UpdateData update;
    update.AddGood(gemId, -3 * made);
    update.AddGood(row->suit_hero_id, made);
    // Written out before sending and captured as text, since update is local and the handler needs
    // the lines after a success.
    const std::string lines = update.ToDropSB();
    ScreenSync::Send(Owner(), update.ToNetData(),
                     all ? CSMessageType::quanbu_baoshi_hecheng : CSMessageType::baoshi_hecheng,
                     [this, gemId, lines](bool success) {
                         if (!success) return;
                         UIBoxManager::Instance().CreateMulityPopMessage(lines);
                         // Asks about the same gem again, so the player can go on fusing without
                         // another tap on the use button.
                         OfferCompound(gemId);
                     });
}

void GrowItemDetailComponent::ToSelectBaoxiang() {
    // No update is sent from here; the page is only told which chest to choose from.
    ScreenPages::OpenFrom(*useBtn, kSelectPage, "boxSelectGoodId=" + goodId);
}

}  // namespace PELQ
