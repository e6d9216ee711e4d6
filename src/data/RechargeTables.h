#pragma once

#include <string>

#include "data/Table.h"

// The paid side: recharge items, the daily exchange of ruby for coin, and the VIP levels.

namespace PELQ {

struct DictRechargeModel {
    CLOUDSTAIR_COLUMNS(DictRechargeModel, (std::string, id), (std::string, pingtai_id), (std::string, pingtai_num),
                       (int, ruby), (double, rmb), (int, huiyuan_val), (std::string, icon), (std::string, title),
                       (std::string, desc), (std::string, send_mail_desc), (StringList, send_rewards))
};
/// The items bought with real money.
CLOUDSTAIR_PLAIN_TABLE(DictRecharge)

struct DictRechargeBuyCoinModel {
    CLOUDSTAIR_COLUMNS(DictRechargeBuyCoinModel, (int, id), (int, vip), (int, ruby), (int, coin))
};
/// The steps of the daily coin exchange, by the number of exchanges made today.
CLOUDSTAIR_PLAIN_TABLE(DictRechargeBuyCoin)

struct DictRechargeVipModel {
    CLOUDSTAIR_COLUMNS(DictRechargeVipModel, (int, id), (std::string, vip), (int, upexp), (std::string, spriteName),
                       (int, acce_battle_max), (int, reset_shilian_count), (int, buy_shouling_count),
                       (int, reset_normal_boss_copy), (int, reset_tianyuan_boss_copy), (int, reset_tainji_boss_count),
                       (int, buy_world_boss_count), (int, reset_pata_diff_copy), (int, buy_pvp_battle_count),
                       (int, buy_menpai_boss_count))
};
/// The VIP levels and the limits each grants.
CLOUDSTAIR_PLAIN_TABLE(DictRechargeVip)

}  // namespace PELQ
