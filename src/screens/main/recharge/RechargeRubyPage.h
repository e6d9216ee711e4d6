#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "screens/heroes/items/RechargeItemDetailComponent.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
}  // namespace engine

namespace PELQ {

/// The recharge offers in table order. Buying asks the game server for an order and hands it to the store; the
/// grant comes later, once the server has confirmed the payment.
class RechargeRubyPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void FreshList();
    void Buy(const std::string& rechargeId);

    engine::Ref<RechargeItemDetailComponent> rechargeItemTemplate;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> vipPageBtn;
    engine::Ref<engine::GameObject> closeBtn;
    UIItemPoolCtrl<RechargeItemDetailComponent> pool;
};

}  // namespace PELQ
