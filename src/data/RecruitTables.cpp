/*
 * Groups the drop rows by `zhaomu_type` on first use; later calls return a reference to the stored
 * list, without copying.
 */
#include "data/RecruitTables.h"

namespace PELQ {

void DictZhaomuZhaomuDropItem::InitDictIndexCaches() const {
    if (dictIndexCaches.IsBuilt()) return;
    dictIndexCaches.Build(Rows(), [](const Model& row) { return row.zhaomu_type; });
}

const DictZhaomuZhaomuDropItem::RowList& DictZhaomuZhaomuDropItem::GetModelsByType(int zhaomuType) const {
    InitDictIndexCaches();
    return dictIndexCaches.FindOr(zhaomuType, defaultVal);
}

}  // namespace PELQ
