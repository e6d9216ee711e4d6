/*
 * Lists the world bosses open to the player, shows the chosen one and starts the fight or buys
 * more attempts. FreshUI fills the pooled rows and marks the first; a tapped row calls back into
 * Choose, which moves the mark and redraws the details. selectIndex is the link between the rows
 * and the rest: ChosenCopy turns it into the copy that the details and OnBattle work on. It must
 * therefore match the rows' places in the pool, and FreshUI resets it each time it refills them.
 */
#include "screens/main/adventure/WorldBossSubCtrl.h"

#include <memory>

#include "base/Numbers.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/GrowSimplePlayer.h"
#include "model/requests/NetBattleUtil.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "screens/main/chapter/CopyRules.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

// Purchases both raise the day's maximum in ShowCounts and count against the limit in OnBuyCount.
std::int64_t BoughtToday() {
    return GrowFun::Ins().growFullPlayer().growSimplePlayer->world_boss_buy_count();
}

}  // namespace

// --- WorldBossItem -------------------------------------------------------------------------------------------------

void WorldBossItem::Describe(engine::Fields& fields) {
    UIScroolRectItem::Describe(fields);
    fields.Link("mask", mask);
    fields.Link("lv", lv);
    fields.Link("lvName", lvName);
}

void WorldBossItem::OnCreated() {
    mask->SetActive(false);
}

void WorldBossItem::Init(int rowIndex, const std::string& id, Callback callback) {
    index = rowIndex;
    copyId = id;
    onClick = std::move(callback);
    const DictChapterCopyModel* copy = CopyRules::FindCopy(id);
    // An unknown copy, or one without a boss, still gets a row, with level 0 and an empty name.
    const DictChapterEnemyModel* boss = copy ? CopyRules::Boss(*copy) : nullptr;
    lv->SetText(CopyRules::Count("Lv:", boss ? boss->level : 0));
    lvName->SetText(boss ? boss->name : "");
}

void WorldBossItem::OnClick() {
    if (onClick) {
        // The local copy keeps the function alive while it runs, even if the call leads back to
        // Init and onClick is replaced.
        const auto call = onClick;
        call(*this);
    }
}

// --- WorldBossSubCtrl ----------------------------------------------------------------------------------------------

void WorldBossSubCtrl::Describe(engine::Fields& fields) {
    SimpleGamePanel::Describe(fields);
    fields.Link("commondComponent", commondComponent);
    fields.Link("hadPass", hadPass);
    fields.Link("advanceBtn", advanceBtn);
    fields.Link("itemTemplate", itemTemplate);
    fields.Link("grid", grid);
    fields.Link("bossName", bossName);
    fields.Link("bossHp", bossHp);
    fields.Link("bossDetail", bossDetail);
    fields.Link("rewardSubComponent", rewardSubComponent);
    fields.Link("battleCount", battleCount);
    fields.Link("buyBattleCount", buyBattleCount);
    fields.Link("buyCountBtn", buyCountBtn);
    fields.Link("gameDesc", gameDesc);
}

void WorldBossSubCtrl::OnCreated() {
    itemTemplate->Owner().SetActive(false);
    ScreenPages::OnTap(*advanceBtn, [this](engine::GameObject&) { OnBattle(); });
    ScreenPages::OnTap(*buyCountBtn, [this](engine::GameObject&) { OnBuyCount(); });
}

void WorldBossSubCtrl::Show() {
    Owner().SetActive(true);
    FreshUI();
}

void WorldBossSubCtrl::Hide() {
    // Rows and rewards are given back while the panel is still active; Show builds them again.
    ClearUI();
    Owner().SetActive(false);
}

void WorldBossSubCtrl::DoOnCoverPageRemove() {
    // FreshUI sets the selection back to the first row, so the player's choice is saved before it
    // and restored after. Index 0 needs no restoring, and an index past a list that has become
    // shorter leaves the first row chosen.
    const int chosen = selectIndex;
    FreshUI();
    if (chosen > 0 && chosen < pool.Count()) Choose(*pool.items[static_cast<std::size_t>(chosen)]);
}

void WorldBossSubCtrl::ClearUI() {
    pool.Hide();
    rewardSubComponent->ClearRewards();
}

const DictChapterChapterModel* WorldBossSubCtrl::Chapter() {
    const auto chapters =
        DictDataManager::Instance().dictChapterChapter->GetSortChaptersByType(DictChapterTypeEnum::world_boss);
    return chapters.empty() ? nullptr : chapters.front();
}

// Gives the bosses up to the player's level and one above it as a preview. At level 35, bosses of
// level 10, 30, 40 and 50 give 10, 30 and 40. The preview is the first higher one in table order,
// so it is the nearest only if the table rises by level. Copies without a boss are left out.
std::vector<const DictChapterCopyModel*> WorldBossSubCtrl::ListedCopies(int level) {
    std::vector<const DictChapterCopyModel*> listed;
    const DictChapterChapterModel* chapter = Chapter();
    if (!chapter) return listed;
    bool previewed = false;
    for (const auto* copy : DictDataManager::Instance().dictChapterCopy->GetModels(chapter->id)) {
        const DictChapterEnemyModel* boss = CopyRules::Boss(*copy);
        if (!boss) continue;
        if (boss->level > level) {
            if (previewed) continue;
            previewed = true;
        }
        listed.push_back(copy);
    }
    return listed;
}

std::int64_t WorldBossSubCtrl::BossHp(const DictChapterCopyModel& copy) {
    auto& left = GrowFun::Ins().growFullPlayer().growSimplePlayer->daily_battle_boss_dict();
    // An entry for today wins even when it is 0, which marks the boss as beaten; a boss without an
    // entry still has its full hit points.
    if (const auto kept = left.Find(copy.id)) return *kept;
    const DictChapterEnemyModel* boss = CopyRules::Boss(copy);
    return boss ? boss->hp : 0;
}

void WorldBossSubCtrl::FreshUI() {
    ClearUI();
    int running = 0;
    const auto copies = ListedCopies(CopyRules::PlayerLevel());
    // The running number gives a row its index, which Choose later uses to find it in pool.items.
    // The counter is captured by reference for the fill alone; the click callback holds just this
    // panel.
    PooledList::Fill(pool, *grid, *itemTemplate, copies, [this, &running](WorldBossItem& item, const auto* copy) {
        item.mask->SetActive(false);
        item.Init(running++, copy->id, [this](WorldBossItem& chosen) { Choose(chosen); });
    });
    // Comes before the early return, so that the counts are shown even when no boss is listed.
    ShowCounts();
    // Set before the pool is checked, so an old index does not remain when the list is empty.
    selectIndex = 0;
    if (pool.Count() == 0) return;
    pool.items[0]->mask->SetActive(true);
    FreshCurrentBoss();
}

void WorldBossSubCtrl::ShowCounts() {
    const DictChapterChapterModel* chapter = Chapter();
    if (!chapter) return;
    const pb::PBInstChapter* record = CopyRules::Record(chapter->id);
    const std::int64_t bought = BoughtToday();
    // With a base maximum of 3, 2 bought and 1 fight used, this reads 1/5. No record counts as no
    // fights used.
    battleCount->SetText("挑战次数：" + base::ToString(record ? record->battlenum() : 0) + "/" +
                         base::ToString(chapter->max_cout + bought));
    buyBattleCount->SetText("已购买次数：" + base::ToString(bought));
}

// Null when nothing is listed or the index lies outside the rows; callers treat that as no boss.
const DictChapterCopyModel* WorldBossSubCtrl::ChosenCopy() const {
    if (selectIndex < 0 || selectIndex >= pool.Count()) return nullptr;
    return CopyRules::FindCopy(pool.items[static_cast<std::size_t>(selectIndex)]->copyId);
}

void WorldBossSubCtrl::Choose(WorldBossItem& item) {
    // The old row loses its mark before the new one gets it, so tapping the row already chosen
    // leaves it marked.
    if (selectIndex >= 0 && selectIndex < pool.Count())
        pool.items[static_cast<std::size_t>(selectIndex)]->mask->SetActive(false);
    selectIndex = item.index;
    item.mask->SetActive(true);
    FreshCurrentBoss();
}

void WorldBossSubCtrl::FreshCurrentBoss() {
    const DictChapterCopyModel* copy = ChosenCopy();
    const DictChapterEnemyModel* boss = copy ? CopyRules::Boss(*copy) : nullptr;
    if (!boss) return;
    const std::int64_t hp = BossHp(*copy);
    bossHp->SetText(base::ToString(hp));
    bossName->SetText(boss->name);
    bossDetail->SetText(boss->desc);
    // Exactly one of the two shows: the passed sign at 0 hit points or below, the fight button
    // above that.
    hadPass->SetActive(hp <= 0);
    advanceBtn->SetActive(hp > 0);
    // A boss without a hero entry leaves the model as it was, while the texts and rewards still
    // change.
    if (const DictHeroHeroModel* hero = CopyRules::BossHero(*copy)) commondComponent->SetOut(*hero);
    rewardSubComponent->ShowRewards(CommonDataUtil::GetMayBeDrops(*copy));
}

void WorldBossSubCtrl::OnBattle() {
    const DictChapterChapterModel* chapter = Chapter();
    const DictChapterCopyModel* copy = ChosenCopy();
    const DictChapterEnemyModel* boss = copy ? CopyRules::Boss(*copy) : nullptr;
    if (!chapter || !boss) return;
    // The preview boss from ListedCopies can be chosen and looked at, and is stopped here: a level
    // 40 boss refuses a level 35 player.
    if (CopyRules::PlayerLevel() < boss->level) {
        UIBoxManager::Instance().CreatePopMessage(CopyRules::Count("", boss->level) + "级才能挑战");
        return;
    }
    if (!CopyRules::AreaTakes(copy->id)) return;
    NetBattleUtil::StartWorldBossBattle(*chapter, copy->id);
}

void WorldBossSubCtrl::OnBuyCount() {
    // The limit is read from the given column of the donation level table. With a limit of 5, the
    // fifth purchase goes through and the sixth is refused.
    if (BoughtToday() >= CopyRules::VipLimit(&DictRechargeVipModel::buy_world_boss_count)) {
        UIBoxManager::Instance().CreatYesAndNoBoxBuyRuby("购买次数达到上限，提升捐献等级来提升购买次数？");
        return;
    }
    ScreenSync::Confirm(*this, CopyRules::Count("是否花费灵石", GrowFun::worldBossBuyCountRuby) + "购买挑战次数",
                        [this] { Buy(); });
}

void WorldBossSubCtrl::Buy() {
    const int price = GrowFun::worldBossBuyCountRuby;
    // Checked after the player has agreed, so it is the balance at that moment that counts.
    if (!CopyRules::HasRuby(price)) {
        UIBoxManager::Instance().CreatYesAndNoBoxBuyRuby("灵石不足，是否前往捐献？");
        return;
    }
    auto request = std::make_shared<pb::CSSyncInstData>();
    // The price is taken as a negative amount in the same request that adds the attempt, so
    // payment and purchase are sent together.
    GrowNet::AddPlayerPropCount(*request, "ruby", -price);
    GrowNet::AddPlayerPropCount(*request, "world_boss_buy_count", 1);
    // Both counts change at once: the day's maximum rises with the purchase.
    ScreenSync::Send(*this, std::move(request), CSMessageType::worldboss_buy_count, [this](bool success) {
        if (success) ShowCounts();
    });
}

}  // namespace PELQ
