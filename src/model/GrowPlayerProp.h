#pragma once

#include <cstdint>
#include <string>

#include "protocol/schema/Records.pb.h"

namespace PELQ {

class GrowFullPlayer;

/// One player prop of a player model: a currency, resource, counter, list or id kept under its prop key, with the
/// dirty flag that tells the parsed caches of the player record to read its strings again. Also the two counter rules
/// by which requests change copies of prop records.
class GrowPlayerProp {
public:
    GrowPlayerProp(GrowFullPlayer* parentPlayer, const pb::PBInstPlayerProp& instPlayerProp);

    /// Takes the values of a synced or daily-reset record and marks the wrapper dirty.
    void Update(const pb::PBInstPlayerProp& record);

    std::int64_t totalCount() const { return instPlayerProp.totalcount(); }
    std::int64_t dayliCount() const { return instPlayerProp.daylicount(); }
    std::int64_t monthCount() const { return instPlayerProp.monthcount(); }
    std::int64_t dailyAddCount() const { return instPlayerProp.dailyaddcount(); }
    std::int64_t dailyDesCount() const { return instPlayerProp.dailydescount(); }
    const std::string& propVal() const { return instPlayerProp.propval(); }
    const std::string& dayliVal() const { return instPlayerProp.daylival(); }
    const std::string& dailyVal() const { return dayliVal(); }

    /// A detached copy of the values in the form a request carries.
    pb::PBInstPlayerProp DeepCloneProp() const { return RequestForm(instPlayerProp); }

    /// Adds `count` to a record: today's gains or losses, the total, today's and this month's parts. The sums stop at
    /// the limits of 64 bits instead of turning over.
    static void AddPlayerPropCount(pb::PBInstPlayerProp& record, std::int64_t count);
    /// Sets the total to `value` by adding the difference.
    static void SetPlayerPropCount(pb::PBInstPlayerProp& record, std::int64_t value);
    /// The record as a request carries it: everything but `propXor`.
    static pb::PBInstPlayerProp RequestForm(const pb::PBInstPlayerProp& record);

    pb::PBInstPlayerProp instPlayerProp;
    bool isDirty = true;
};

}  // namespace PELQ
