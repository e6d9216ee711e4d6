#pragma once

#include "data/SectTables.h"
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

/// One damage-share reward: its threshold, its items and its claim button or claimed mark.
class MenPaiBossDamageRewardItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;
    /// `ok`: the share is reached; `serverOk`: the reward is claimed.
    void Init(const DictMenpaibossDamageRewardModel& model, bool ok, bool serverOk);
    void Clear();

    engine::Ref<RewardSubComponent> rewardSubComponent;
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::GameObject> hadDone;
    const DictMenpaibossDamageRewardModel* m_model = nullptr;

private:
    void Claim();
};

/// The rewards of the share of the boss's hit points that the player has dealt: unclaimed ones first, reached ones
/// before the others. A claim is mailed by the server.
class MenPaiBossDamageRewardPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;

    /// The rows in the order shown, for a share and the claimed ids.
    static std::vector<const DictMenpaibossDamageRewardModel*> Ordered(double share,
                                                                       const std::vector<std::int32_t>& claimed);

    engine::Ref<engine::Grid> grid;
    engine::Ref<MenPaiBossDamageRewardItem> itemTemplate;
    engine::Ref<engine::Text> rankNum;
    engine::Ref<engine::GameObject> closeBtn;
    UIItemPoolCtrl<MenPaiBossDamageRewardItem> pool;
};

}  // namespace PELQ
