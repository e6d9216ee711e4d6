#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "base/Numbers.h"
#include "protocol/schema/Records.pb.h"

namespace PELQ {

/// The props that are balances: a change may spend them down to 0, never below.
inline constexpr std::array<std::string_view, 16> currencyProps{"coin",
                                                                "ruby",
                                                                "skill_point",
                                                                "equip_val",
                                                                "hero_val",
                                                                "girl_val",
                                                                "xiuwei_val",
                                                                "yueli_val",
                                                                "wencai_val",
                                                                "mingsheng_val",
                                                                "menpai_weiwang",
                                                                "menpai_gongxian",
                                                                "menpai_boss_coin",
                                                                "menpai_jiyuan_val",
                                                                "exp",
                                                                "huiyuan_val"};

inline bool IsCurrencyProp(std::string_view propId) {
    return std::find(currencyProps.begin(), currencyProps.end(), propId) != currencyProps.end();
}

/// The counter rule of player props, the same that the client applies: a change moves the amount, the parts of the
/// day and the month, and today's gains or losses alike. Players set these counters, so each stops at its limits.
inline void AddPropCount(pb::PBInstPlayerProp& prop, std::int64_t count) {
    using base::SaturatingAdd;
    if (count > 0) {
        prop.set_dailyaddcount(SaturatingAdd(prop.dailyaddcount(), count));
    } else {
        prop.set_dailydescount(SaturatingAdd(prop.dailydescount(), count));
    }
    prop.set_totalcount(SaturatingAdd(prop.totalcount(), count));
    prop.set_daylicount(SaturatingAdd(prop.daylicount(), count));
    prop.set_monthcount(SaturatingAdd(prop.monthcount(), count));
}

}  // namespace PELQ
