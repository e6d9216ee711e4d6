#pragma once

#include "engine/scene/Ref.h"
#include "screens/main/pvp/PvpRewardPage.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

/// The sect boss's rank rewards by range of damage ranks, and the player's own rank.
class MenPaiBossRewardPage : public UIPage {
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
