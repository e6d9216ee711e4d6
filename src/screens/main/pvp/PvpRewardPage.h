#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class RewardSubComponent;

/// One row of a table of rank rewards: the range of ranks and what it pays. The PvP and the sect boss tables share it.
class PvpRewardItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;
    void Init(const std::vector<std::string>& rewards, int minRank, int maxRank);
    void Clear();
    /// "排名:" and the rank, or the range joined by "——".
    static std::string RankText(int minRank, int maxRank);

    engine::Ref<RewardSubComponent> rewardSubComponent;
    engine::Ref<engine::Text> rank;
};

/// The PvP rewards by rank range, and the player's last known PvP rank.
class PvpRewardPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;

    engine::Ref<engine::Grid> grid;
    engine::Ref<PvpRewardItem> itemTemplate;
    engine::Ref<engine::Text> rankNum;
    engine::Ref<engine::GameObject> closeBtn;
    UIItemPoolCtrl<PvpRewardItem> pool;
};

}  // namespace PELQ
