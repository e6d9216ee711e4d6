#pragma once

#include "engine/scene/Ref.h"
#include "protocol/schema/SectBoss.pb.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

/// One row of the damage ranking: place, name, level and damage.
class MenPaiBossRankItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;
    void Init(const pb::CustomMenpaiBossRankInfo& customMenpaiBossRankInfo, int i);

    engine::Ref<engine::Text> damageRank;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> playerLev;
    engine::Ref<engine::Text> damageNum;
};

/// The damage ranking of the sect's current boss in the server's order, asked for on every opening and refresh.
class MenPaiBossRankPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;

    void PullRanking();
    void ShowRanking();

    engine::Ref<engine::Grid> grid;
    engine::Ref<MenPaiBossRankItem> itemTemplate;
    engine::Ref<engine::Text> playerRank;
    engine::Ref<engine::GameObject> refreshBtn;
    engine::Ref<engine::GameObject> rankBtn;
    engine::Ref<engine::GameObject> rewardBtn;
    engine::Ref<engine::GameObject> closeBtn;
    UIItemPoolCtrl<MenPaiBossRankItem> pool;
};

}  // namespace PELQ
