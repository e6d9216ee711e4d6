/*
 * Lists the rewards of the PvP table, one pooled row for each rank range, with the player's rank
 * beside them. Nothing is fetched: the ranges come from the local tables and the rank from
 * GrowFun, where the ladder page stores it.
 */
#include "screens/main/pvp/PvpRewardPage.h"

#include "data/DictDataManager.h"
#include "data/RewardTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFun.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/items/RewardSubComponent.h"

namespace PELQ {

void PvpRewardItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("rewardSubComponent", rewardSubComponent);
    fields.Link("rank", rank);
}

// Ranks 1 and 1 give "排名:1"; ranks 4 and 10 give "排名:4——10".
std::string PvpRewardItem::RankText(int minRank, int maxRank) {
    if (minRank == maxRank) return "排名:" + std::to_string(minRank);
    return "排名:" + std::to_string(minRank) + "——" + std::to_string(maxRank);
}

void PvpRewardItem::Init(const std::vector<std::string>& rewards, int minRank, int maxRank) {
    // Rows are pooled and may still hold the rewards of an earlier filling, so these go first.
    Clear();
    rewardSubComponent->ShowRewards(CommonDataUtil::ConvertRewardsToDropData(rewards));
    rank->SetText(RankText(minRank, maxRank));
}

void PvpRewardItem::Clear() {
    rewardSubComponent->ClearRewards();
}

void PvpRewardPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("itemTemplate", itemTemplate);
    fields.Link("rankNum", rankNum);
    fields.Link("closeBtn", closeBtn);
}

void PvpRewardPage::DoLoad() {
    UIPage::DoLoad();
    itemTemplate->Owner().SetActive(false);
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void PvpRewardPage::DoOpen() {
    UIPage::DoOpen();
    const auto* rows = DictDataManager::Instance().dictRewardPvp->getList();
    // Without a table list no rows are filled, but the rank below is still shown.
    if (rows) {
        PooledList::Fill(pool, *grid, *itemTemplate, *rows, [](PvpRewardItem& item, const DictRewardPvpModel* row) {
            item.Init(row->rewards, row->minRank, row->maxRank);
        });
    }
    // This is the rank from the ladder's last answer, so it is only as fresh as that answer.
    rankNum->SetText("当前排名:" + std::to_string(GrowFun::Ins().currentPvpRank));
}

void PvpRewardPage::DoClose() {
    pool.Hide();
    UIPage::DoClose();
}

}  // namespace PELQ
