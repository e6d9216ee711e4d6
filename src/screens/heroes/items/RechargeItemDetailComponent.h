#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/pool/UIItemPool.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class RewardItemComponent;
class RewardSubComponent;

/// One offer of the recharge list: its icon with the amount of 灵石 it brings, its title and text, the rewards of
/// a first purchase (until the player has bought it) and the buy button.
class RechargeItemDetailComponent : public UIItemPool {
public:
    using BuyCallBack = std::function<void(const std::string& rechargeId)>;

    void Describe(engine::Fields& fields) override;

    void FreshUI(std::string_view id, BuyCallBack onClick);
    void ClearUI();

    engine::Ref<RewardItemComponent> commonModelComponent;
    engine::Ref<engine::Text> rechargeName;
    engine::Ref<engine::Text> rechargeDesc;
    engine::Ref<RewardSubComponent> rewardSubComponent;
    engine::Ref<engine::GameObject> btn;
    BuyCallBack onBuy;
    std::string rechargeId;

protected:
    void OnCreated() override;
};

}  // namespace PELQ
