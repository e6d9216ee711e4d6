/*
 * Lists the damage-share rewards of the sect boss and lets the player claim the reached ones.
 * Opening reads the share and the claimed ids from the shared boss model once, and both the order
 * of the rows and the two flags of each item come from that one reading. A claim goes from the
 * item's button to the server, and the answer redraws that item in place; the list itself is
 * sorted again only in DoOpen.
 */
#include "screens/main/sect/MenPaiBossDamageRewardPage.h"

#include <algorithm>

#include "base/Numbers.h"
#include "data/DictDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/Seams.h"
#include "model/requests/NetMenpaiUtil.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/items/RewardSubComponent.h"

namespace PELQ {

namespace {

// The comparison is strict: for a threshold of 10, a share of 10 does not count as reached and
// 10.5 does.
bool Reached(const DictMenpaibossDamageRewardModel& row, double share) {
    return row.dmgPercent < share;
}

}  // namespace

void MenPaiBossDamageRewardItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("rewardSubComponent", rewardSubComponent);
    fields.Link("rank", rank);
    fields.Link("button", button);
    fields.Link("hadDone", hadDone);
}

void MenPaiBossDamageRewardItem::Init(const DictMenpaibossDamageRewardModel& model, bool ok, bool serverOk) {
    // Only the address is kept, for Claim to use at a later tap, so the table row has to outlive
    // the item.
    m_model = &model;
    rewardSubComponent->ClearRewards();
    rewardSubComponent->ShowRewards(CommonDataUtil::ConvertRewardsToDropData(model.rewards));
    rank->SetText("本次门派试练伤害比例达到" + base::ToString(model.dmgPercent) + "可获取奖励");
    // Reached and unclaimed shows the button, reached and claimed shows the mark. A share that is
    // not reached shows neither, whatever `serverOk` says.
    const bool done = ok && serverOk;
    hadDone->SetActive(done);
    button->SetActive(!done && ok);
    ScreenPages::OnTap(*button, [this](engine::GameObject&) { Claim(); });
}

void MenPaiBossDamageRewardItem::Clear() {
    rewardSubComponent->ClearRewards();
}

void MenPaiBossDamageRewardItem::Claim() {
    if (!m_model) return;
    // Captured by value, so the answer redraws the row that was asked for and not whatever m_model
    // points at by then.
    const DictMenpaibossDamageRewardModel* row = m_model;
    NetMenpaiUtil::GetDamageReward(row->id, engine::Tied(*this, [this, row] {
                                       Init(*row, true, true);
                                       PopMessageBoard::Show("获取成功，请前往邮箱领取即可");
                                       GrowNet::PullNetTick();
                                   }));
}

void MenPaiBossDamageRewardPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("itemTemplate", itemTemplate);
    fields.Link("rankNum", rankNum);
    fields.Link("closeBtn", closeBtn);
}

void MenPaiBossDamageRewardPage::DoLoad() {
    UIPage::DoLoad();
    itemTemplate->Owner().SetActive(false);
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

std::vector<const DictMenpaibossDamageRewardModel*> MenPaiBossDamageRewardPage::Ordered(
    double share, const std::vector<std::int32_t>& claimed) {
    std::vector<const DictMenpaibossDamageRewardModel*> rows;
    // Without a table list the result is empty.
    if (const auto* list = DictDataManager::Instance().dictMenpaibossDamageReward->getList()) {
        rows.assign(list->begin(), list->end());
    }
    const auto isClaimed = [&claimed](const DictMenpaibossDamageRewardModel* row) {
        return std::ranges::find(claimed, row->id) != claimed.end();
    };
    // Ids settle the order inside each group. With share 15, claimed {1} and thresholds 5, 10 and
    // 20 for ids 1, 2 and 3, the order is 2, 3, 1: 2 is reached, 3 is not, and 1 is already
    // claimed.
    std::ranges::stable_sort(rows, [&](const auto* a, const auto* b) {
        if (isClaimed(a) != isClaimed(b)) return !isClaimed(a);
        if (Reached(*a, share) != Reached(*b, share)) return Reached(*a, share);
        return a->id < b->id;
    });
    return rows;
}

void MenPaiBossDamageRewardPage::DoOpen() {
    UIPage::DoOpen();
    const GrowMenpaiBoss& boss = GrowFun::Ins().menpaiBoss;
    const double share = boss.dmgPercent();
    const std::vector<std::int32_t> claimed = boss.damageRewardGetInfo();
    PooledList::Fill(pool, *grid, *itemTemplate, Ordered(share, claimed),
                     [&](MenPaiBossDamageRewardItem& item, const DictMenpaibossDamageRewardModel* row) {
                         item.Init(*row, Reached(*row, share), std::ranges::find(claimed, row->id) != claimed.end());
                     });
    PooledList::NameByPlace(pool);
    rankNum->SetText("当前排名:" + boss.currentRank);
}

void MenPaiBossDamageRewardPage::DoClose() {
    pool.Hide();
    UIPage::DoClose();
}

}  // namespace PELQ
