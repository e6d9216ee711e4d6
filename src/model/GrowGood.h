#pragma once

#include "data/GoodTables.h"
#include "model/OwnedByPlayer.h"
#include "protocol/schema/Records.pb.h"

namespace PELQ {

/// One stack of goods, one per good id.
class GrowGood : public OwnedByPlayer {
public:
    GrowGood(GrowFullPlayer& parentPlayer, pb::PBInstGood instGood)
        : OwnedByPlayer(parentPlayer), instGood(std::move(instGood)) {}

    /// A stack never changes its good id, so the row stays.
    void Update(const pb::PBInstGood& record) { instGood = record; }
    /// The row, looked up on first use; null when the table has none.
    const DictGoodModel* modelData() const;
    bool IsSuipian() const;
    bool IsDaoju() const;

    pb::PBInstGood instGood;

private:
    mutable const DictGoodModel* modelData_ = nullptr;
    mutable bool modelLooked_ = false;
};

}  // namespace PELQ
