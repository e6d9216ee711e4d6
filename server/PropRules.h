#pragma once

#include <cstdint>

#include "protocol/schema/Records.pb.h"

namespace PELQ {

/// The counter rule of player props, the same that the client applies: a change moves the amount, the parts of the
/// day and the month, and today's gains or losses alike.
inline void AddPropCount(pb::PBInstPlayerProp& prop, std::int64_t count) {
    if (count > 0) {
        prop.set_dailyaddcount(prop.dailyaddcount() + count);
    } else {
        prop.set_dailydescount(prop.dailydescount() + count);
    }
    prop.set_totalcount(prop.totalcount() + count);
    prop.set_daylicount(prop.daylicount() + count);
    prop.set_monthcount(prop.monthcount() + count);
}

}  // namespace PELQ
