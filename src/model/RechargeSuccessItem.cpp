/*
 * Works out what a paid recharge item grants and packs it into a sync request. Whether the
 * purchase is the first is read from the player's list of recharged items, and nothing here
 * changes that list in the model: the request carries the new value.
 */
#include "model/RechargeSuccessItem.h"

#include "data/DictDataManager.h"
#include "data/RechargeTables.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/GrowSimplePlayer.h"

namespace PELQ {

bool RechargeSuccessItem::FirstPurchase() const {
    const auto& bought = GrowFun::Ins().growFullPlayer().growSimplePlayer->recharged_item_list();
    return std::ranges::find(bought, rechargeId) == bought.end();
}

UpdateData RechargeSuccessItem::Grant() const {
    UpdateData data;
    const auto row = DictDataManager::Instance().dictRecharge->GetModel(rechargeId);
    if (!row) return data;
    // A row with 60 ruby gives 120 on the first purchase and 60 afterwards; the extra rewards come
    // once, undoubled.
    const int times = FirstPurchase() ? 2 : 1;
    data.AddPlayerPropVal("ruby", static_cast<std::int64_t>(row->ruby) * times);
    data.AddPlayerPropCount("huiyuan_val", row->huiyuan_val * times);
    if (times == 2) data.AddDrops(CommonDataUtil::ConvertRewardsToDropData(row->send_rewards));
    return data;
}

UpdateData RechargeSuccessItem::GetUpdateData() const {
    // The box shows what the request grants, doubled amounts of a first purchase included.
    return Grant();
}

std::shared_ptr<pb::CSSyncInstData> RechargeSuccessItem::OnPaySuccess() const {
    const bool first = FirstPurchase();
    UpdateData grant = Grant();
    std::shared_ptr<pb::CSSyncInstData> csmsg = grant.ToNetData();
    // The id is appended to the raw prop string only on a first purchase of an item that has a
    // row, so a repeat adds no duplicate.
    if (first && DictDataManager::Instance().dictRecharge->GetModel(rechargeId)) {
        GrowNet::SetPlayerStringPropVal(
            *csmsg, "recharged_item_list",
            GrowFun::Ins().growFullPlayer().GetStringPropValByPropEnum("recharged_item_list") + "#" + rechargeId);
    }
    // This stands outside the first-purchase check, so repeat purchases of the item send it too.
    if (rechargeId == "7") GrowNet::SetPlayerLongPropVal(*csmsg, "yueka_dead_day", 3650000);
    return csmsg;
}

}  // namespace PELQ
