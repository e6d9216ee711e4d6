#pragma once

#include <string>
#include <vector>

#include "data/Table.h"

// Rewards: the shared store of single item references, the PvP rank rewards and the monthly sign-in rewards.

namespace PELQ {

struct DictRewardModel {
    CLOUDSTAIR_COLUMNS(DictRewardModel, (std::string, id), (std::string, class_id), (std::string, prop_id),
                       (std::string, obj_id), (int, obj_num))
};

/// Single rewards and costs, each one item reference with a count, named by id in reward id lists.
class DictReward final : public Table<DictRewardModel> {
public:
    DictReward() : Table("DictReward") {}

    /// The rows of a reward id list in list order, an id twice giving its row twice. An id without a row is left out
    /// after GetModel's "error id:" line.
    RowList GetModels(const StringList& rewardIds) const;
};

struct DictRewardPvpModel {
    CLOUDSTAIR_COLUMNS(DictRewardPvpModel, (int, id), (int, minRank), (int, maxRank), (StringList, rewards))
};
/// The PvP rewards of each band of ranks.
CLOUDSTAIR_PLAIN_TABLE(DictRewardPvp)

struct DictRewardSignModel {
    CLOUDSTAIR_COLUMNS(DictRewardSignModel, (int, id), (int, month), (int, day), (std::string, class_id),
                       (std::string, prop_id), (std::string, obj_id), (int, obj_num))
};

/// The sign-in rewards of each calendar month; a row's place in its month decides which sign-in it rewards.
class DictRewardSign final : public Table<DictRewardSignModel> {
public:
    DictRewardSign() : Table("DictRewardSign") {}

    /// The rows of that month in file order, or the shared empty `defaultVal`.
    const RowList& GetModels(int month) const;

private:
    mutable GroupIndex<int, Model> dictIndexCaches;
    RowList defaultVal;
};

}  // namespace PELQ
