/*
 * Holds a prop record and changes its counters by one rule: a change is booked as a difference
 * that moves the total, day and month parts together. Setting a value is turned into such a
 * difference, so both ways keep the parts in step.
 */
#include "model/GrowPlayerProp.h"

#include "model/SaturatingMath.h"

namespace PELQ {

GrowPlayerProp::GrowPlayerProp(GrowFullPlayer* /*parentPlayer*/, const pb::PBInstPlayerProp& record)
    : instPlayerProp(record) {}

void GrowPlayerProp::Update(const pb::PBInstPlayerProp& record) {
    instPlayerProp = record;
    isDirty = true;
}

// Losses are stored as negative sums in `dailydescount`; a count of 0 takes that branch too and
// changes nothing.
void GrowPlayerProp::AddPlayerPropCount(pb::PBInstPlayerProp& record, std::int64_t count) {
    if (count > 0) {
        record.set_dailyaddcount(SaturatingAdd(record.dailyaddcount(), count));
    } else {
        record.set_dailydescount(SaturatingAdd(record.dailydescount(), count));
    }
    record.set_totalcount(SaturatingAdd(record.totalcount(), count));
    record.set_daylicount(SaturatingAdd(record.daylicount(), count));
    record.set_monthcount(SaturatingAdd(record.monthcount(), count));
}

// With a total of 100, setting 40 adds -60: the total becomes 40, and the day, month and loss
// counters each fall by 60.
void GrowPlayerProp::SetPlayerPropCount(pb::PBInstPlayerProp& record, std::int64_t value) {
    AddPlayerPropCount(record, SaturatingSubtract(value, record.totalcount()));
}

pb::PBInstPlayerProp GrowPlayerProp::RequestForm(const pb::PBInstPlayerProp& record) {
    pb::PBInstPlayerProp copy;
    copy.set_id(record.id());
    copy.set_version(record.version());
    copy.set_playeruid(record.playeruid());
    copy.set_propid(record.propid());
    copy.set_propval(record.propval());
    copy.set_daylival(record.daylival());
    copy.set_totalcount(record.totalcount());
    copy.set_monthcount(record.monthcount());
    copy.set_daylicount(record.daylicount());
    copy.set_dailyaddcount(record.dailyaddcount());
    copy.set_dailydescount(record.dailydescount());
    return copy;
}

}  // namespace PELQ
