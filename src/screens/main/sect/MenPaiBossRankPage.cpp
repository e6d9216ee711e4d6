/*
 * Shows the damage ranking that the server sends for the boss. Opening and the refresh button both
 * go through PullRanking, whose answer runs ShowRanking; that method takes no data from the
 * callback but reads the entries and the player's own rank from the shared boss model. The page
 * leaves the old rows up during a refresh until the answer arrives.
 */
#include "screens/main/sect/MenPaiBossRankPage.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "model/requests/NetMenpaiUtil.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

void MenPaiBossRankItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("damageRank", damageRank);
    fields.Link("playerName", playerName);
    fields.Link("playerLev", playerLev);
    fields.Link("damageNum", damageNum);
}

// `i` is the place as printed, counted from 1; the caller has already added the one.
void MenPaiBossRankItem::Init(const pb::CustomMenpaiBossRankInfo& customMenpaiBossRankInfo, int i) {
    const pb::PBInstPlayer& player = customMenpaiBossRankInfo.instplayers().instplayer();
    damageRank->SetText(std::to_string(i));
    playerName->SetText(player.name());
    playerLev->SetText(std::to_string(player.level()));
    damageNum->SetText(std::to_string(customMenpaiBossRankInfo.pbinstmenpaibossdaterank().damage()));
}

void MenPaiBossRankPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("itemTemplate", itemTemplate);
    fields.Link("playerRank", playerRank);
    fields.Link("refreshBtn", refreshBtn);
    fields.Link("rankBtn", rankBtn);
    fields.Link("rewardBtn", rewardBtn);
    fields.Link("closeBtn", closeBtn);
}

void MenPaiBossRankPage::DoLoad() {
    UIPage::DoLoad();
    itemTemplate->Owner().SetActive(false);
    ScreenPages::OnTap(*refreshBtn, [this](engine::GameObject&) { PullRanking(); });
    ScreenPages::OnTap(*rewardBtn, [](engine::GameObject&) { ScreenPages::Open("MenPaiBossRewardPage"); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void MenPaiBossRankPage::DoOpen() {
    UIPage::DoOpen();
    // Blanked first, since the text would otherwise show the rank of the previous opening until
    // the answer comes.
    playerRank->SetText("");
    PullRanking();
}

void MenPaiBossRankPage::DoClose() {
    pool.Hide();
    UIPage::DoClose();
}

void MenPaiBossRankPage::PullRanking() {
    NetMenpaiUtil::PullCurrentBossRankData(engine::Tied(*this, [this] { ShowRanking(); }));
}

void MenPaiBossRankPage::ShowRanking() {
    const GrowMenpaiBoss& boss = GrowFun::Ins().menpaiBoss;
    std::vector<int> places;
    // The model may hold no ranking; the list is then filled with no rows, and the player's rank
    // is still written.
    if (boss.rankData) {
        // The pool is filled with indexes instead of entries because an item needs both its entry
        // and its place: index 0 reads the first entry and prints 1.
        for (int i = 0; i < static_cast<int>(boss.rankData->size()); ++i) places.push_back(i);
    }
    PooledList::Fill(pool, *grid, *itemTemplate, places, [&boss](MenPaiBossRankItem& item, int i) {
        item.Init((*boss.rankData)[static_cast<std::size_t>(i)], i + 1);
    });
    playerRank->SetText("当前排名：" + boss.currentRank);
}

}  // namespace PELQ
