/*
 * Collects reward rows, either one by one from an id list into a new list, or by month from an
 * index built on first use.
 */
#include "data/RewardTables.h"

namespace PELQ {

DictReward::RowList DictReward::GetModels(const StringList& rewardIds) const {
    RowList rows;
    for (const std::string& id : rewardIds) {
        if (const base::Checked<const Model> row = GetModel(id)) rows.push_back(row.Get());
    }
    return rows;
}

const DictRewardSign::RowList& DictRewardSign::GetModels(int month) const {
    if (!dictIndexCaches.IsBuilt()) dictIndexCaches.Build(Rows(), [](const Model& row) { return row.month; });
    return dictIndexCaches.FindOr(month, defaultVal);
}

}  // namespace PELQ
