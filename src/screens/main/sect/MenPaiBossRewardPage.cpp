/*
 * Fills a pooled list with the rank-reward table, in the table's own order, and prints the
 * player's current rank from the shared boss model. The page sends no request of its own, so the
 * rank is the one the model holds at the moment of opening.
 */
#include "screens/main/sect/MenPaiBossRewardPage.h"

#include "data/DictDataManager.h"
#include "data/SectTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

void MenPaiBossRewardPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("itemTemplate", itemTemplate);
    fields.Link("rankNum", rankNum);
    fields.Link("closeBtn", closeBtn);
}

void MenPaiBossRewardPage::DoLoad() {
    UIPage::DoLoad();
    itemTemplate->Owner().SetActive(false);
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void MenPaiBossRewardPage::DoOpen() {
    UIPage::DoOpen();
    // Without a table list the pool is not filled, but the rank below is still written.
    if (const auto* rows = DictDataManager::Instance().dictMenpaibossRankReward->getList()) {
        PooledList::Fill(pool, *grid, *itemTemplate, *rows,
                         [](PvpRewardItem& item, const DictMenpaibossRankRewardModel* row) {
                             item.Init(row->rewards, row->minRank, row->maxRank);
                         });
    }
    rankNum->SetText("当前排名:" + GrowFun::Ins().menpaiBoss.currentRank);
}

void MenPaiBossRewardPage::DoClose() {
    pool.Hide();
    UIPage::DoClose();
}

}  // namespace PELQ
