/*
 * Groups story and sub quest lines by their parent id on the first lookup, then answers later
 * lookups from that index. Sorting happens once, right after building, so each view is already in
 * order.
 */
#include "data/QuestTables.h"

namespace PELQ {

DictRenwuStory::RowSpan DictRenwuStory::GetModels(std::string_view indexID) const {
    if (!dictIndexCaches.IsBuilt()) {
        dictIndexCaches.Build(Rows(), [](const Model& row) -> std::string_view { return row.storyId; });
        // Rows of one story with `orderId` 3, 1, 2 are returned as 1, 2, 3, whatever their order
        // in the table.
        dictIndexCaches.SortEach([](const Model& a, const Model& b) { return a.orderId < b.orderId; });
    }
    const RowList* lines = dictIndexCaches.Find(indexID);
    if (!lines) base::LogError("DictRenwuStory indexId:" + std::string(indexID));
    return ViewOf(lines);
}

DictRenwuSubDetail::RowSpan DictRenwuSubDetail::GetModels(std::string_view indexID) const {
    if (!dictIndexCaches.IsBuilt()) {
        dictIndexCaches.Build(Rows(), [](const Model& row) -> std::string_view { return row.sub_id; });
        dictIndexCaches.SortEach([](const Model& a, const Model& b) { return a.order < b.order; });
    }
    return ViewOf(dictIndexCaches.Find(indexID));
}

}  // namespace PELQ
