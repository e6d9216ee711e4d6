/*
 * Shows one recharge offer and passes a tap on its button to the callback given with the offer.
 * The tap handler is bound at creation and reads onBuy and rechargeId only when tapped, so
 * refilling the cell needs no new binding.
 */
#include "screens/heroes/items/RechargeItemDetailComponent.h"

#include <algorithm>

#include "data/DictDataManager.h"
#include "data/RechargeTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowSimplePlayer.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/items/RewardItemComponent.h"
#include "screens/heroes/items/RewardSubComponent.h"

namespace PELQ {

void RechargeItemDetailComponent::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("commonModelComponent", commonModelComponent);
    fields.Link("rechargeName", rechargeName);
    fields.Link("rechargeDesc", rechargeDesc);
    fields.Link("rewardSubComponent", rewardSubComponent);
    fields.Link("btn", btn);
}

void RechargeItemDetailComponent::OnCreated() {
    ScreenPages::OnTap(*btn, [this](engine::GameObject&) {
        // The callback is copied before the call because it may refill or clear this cell, which
        // would otherwise destroy the function while it is running.
        if (const BuyCallBack buy = onBuy) buy(rechargeId);
    });
}

void RechargeItemDetailComponent::FreshUI(std::string_view id, BuyCallBack onClick) {
    // Runs before the new values are stored, since it wipes the callback and the id. For the same
    // reason id must not be a view of this cell's own rechargeId.
    ClearUI();
    onBuy = std::move(onClick);
    rechargeId = id;
    const auto row = DictDataManager::Instance().dictRecharge->GetModel(id);
    if (!row) return;
    commonModelComponent->SetReChargeItem(*row);
    // A ruby value of 60 is shown as "X60".
    commonModelComponent->numText->SetText("X" + std::to_string(row->ruby));
    rechargeName->SetText(row->title);
    rechargeDesc->SetText(row->desc);
    const auto& bought = GrowFun::Ins().growFullPlayer().growSimplePlayer->recharged_item_list();
    if (std::find(bought.begin(), bought.end(), rechargeId) != bought.end()) {
        rewardSubComponent->ClearRewards();
    } else {
        rewardSubComponent->ShowRewards(CommonDataUtil::ConvertRewardsToDropData(row->send_rewards));
    }
}

void RechargeItemDetailComponent::ClearUI() {
    // With the callback gone, a tap on a cleared cell does nothing. Title, text and icon stay
    // until the next fill.
    onBuy = nullptr;
    rechargeId.clear();
    rewardSubComponent->ClearRewards();
}

}  // namespace PELQ
