#pragma once

#include "engine/scene/Ref.h"
#include "protocol/schema/Social.pb.h"
#include "screens/main/pvp/PvpPlayerItem.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

/// The PvP ladder: the opponents that the server offers around the player's rank, the player's own rank, and the
/// ways to the PvP leaderboard and the reward table.
class PvpPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;

    void PullList();
    void ShowList(const pb::SCGetPvpRank& answer);

    engine::Ref<engine::Grid> grid;
    engine::Ref<PvpPlayerItem> itemTemplate;
    engine::Ref<engine::Text> playerRank;
    engine::Ref<engine::GameObject> refreshBtn;
    engine::Ref<engine::GameObject> rankBtn;
    engine::Ref<engine::GameObject> rewardBtn;
    engine::Ref<engine::GameObject> closeBtn;
    UIItemPoolCtrl<PvpPlayerItem> pool;
};

}  // namespace PELQ
