/*
 * Groups goods by kind and chest contents by chest on the first lookup, and serves later lookups
 * from those indexes.
 */
#include "data/GoodTables.h"

namespace PELQ {

DictGood::RowSpan DictGood::GetGoodsByType(std::string_view type) const {
    if (!typeGoods.IsBuilt()) {
        typeGoods.Build(Rows(), [](const Model& row) -> std::string_view { return row.good_type; });
        // The `id` comparison settles ties, so goods with equal `qulity` and `start` keep a fixed
        // order: (5, 2, "b") comes before (5, 1, "a"), but after (5, 2, "a").
        typeGoods.SortEach([](const Model& a, const Model& b) {
            if (a.qulity != b.qulity) return a.qulity > b.qulity;
            if (a.start != b.start) return a.start > b.start;
            return a.id < b.id;
        });
    }
    return ViewOf(typeGoods.Find(type));
}

void DictGoodBaoxiang::InitDictIndexCaches() const {
    if (dictIndexCaches.IsBuilt()) return;
    dictIndexCaches.Build(Rows(), [](const Model& row) -> std::string_view { return row.good_id; });
}

const DictGoodBaoxiang::RowList& DictGoodBaoxiang::GetModels(std::string_view indexID) const {
    InitDictIndexCaches();
    return dictIndexCaches.FindOr(indexID, defaultVal);
}

}  // namespace PELQ
