#pragma once

#include <vector>

#include "model/Drop.h"
#include "protocol/schema/Records.pb.h"

namespace PELQ {

class GrowFullPlayer;

/// One mail and the rewards parsed from its reward string. State 0 is unread.
class GrowMail {
public:
    GrowMail(GrowFullPlayer* /*parentPlayer*/, pb::PBInstMail instMail) : instMail(std::move(instMail)) {}

    void Update(const pb::PBInstMail& record) {
        instMail = record;
        dirty = true;
    }
    int GetReatState() const { return instMail.state(); }
    /// The rewards: entries ended by "#" or ".", each class, prop, object and count joined by ","; the same list
    /// until the record changes.
    const std::vector<Drop>& GetDrops();

    pb::PBInstMail instMail;
    std::vector<Drop> drops;
    bool dirty = true;
};

}  // namespace PELQ
