/*
 * Asks the server for the ladder and turns the answer into pooled rows. Opening the page and
 * tapping refresh both go through PullList, and ShowList draws what comes back. ShowList also
 * leaves the player's rank in GrowFun, from where the reward page takes it.
 */
#include "screens/main/pvp/PvpPage.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowFun.h"
#include "model/requests/NetSocialUtil.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

void PvpPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("itemTemplate", itemTemplate);
    fields.Link("playerRank", playerRank);
    fields.Link("refreshBtn", refreshBtn);
    fields.Link("rankBtn", rankBtn);
    fields.Link("rewardBtn", rewardBtn);
    fields.Link("closeBtn", closeBtn);
}

void PvpPage::DoLoad() {
    UIPage::DoLoad();
    // The template only serves as the pattern for the rows, so it is hidden itself.
    itemTemplate->Owner().SetActive(false);
    ScreenPages::OnTap(*refreshBtn, [this](engine::GameObject&) { PullList(); });
    ScreenPages::BindOpen(*rankBtn, "PlayerRankPage", "rankType=pvp_rank");
    ScreenPages::BindOpen(*rewardBtn, "PvpRewardPage");
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void PvpPage::DoOpen() {
    UIPage::DoOpen();
    // Blanks the rank left from an earlier opening until the answer arrives.
    playerRank->SetText("");
    PullList();
}

void PvpPage::DoClose() {
    pool.Hide();
    UIPage::DoClose();
}

void PvpPage::PullList() {
    // The answer comes later and the lambda holds a bare this, so the callback is tied to the
    // page.
    NetPvpUtil::PullRankInfo(engine::Tied(*this, [this](const pb::SCGetPvpRank& answer) { ShowList(answer); }));
}

void PvpPage::ShowList(const pb::SCGetPvpRank& answer) {
    // A row without its rank is left out rather than shown under a made-up one.
    std::vector<int> rows;
    // Players and ranks are parallel lists joined by index: with 10 players and 8 ranks, only rows
    // 0 to 7 are shown.
    for (int i = 0; i < answer.custominstplayers_size() && i < answer.ranknums_size(); ++i) rows.push_back(i);
    PooledList::Fill(pool, *grid, *itemTemplate, rows, [&answer](PvpPlayerItem& item, int i) {
        item.Init(answer.custominstplayers(i), answer.ranknums(i));
    });
    PooledList::NameByPlace(pool);
    GrowFun::Ins().currentPvpRank = answer.playerrank();
    playerRank->SetText("当前排名：" + std::to_string(answer.playerrank()));
}

}  // namespace PELQ
