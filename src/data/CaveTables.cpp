/*
 * Groups the rows by dongfu_type on the first lookup and answers later ones from that grouping.
 */
#include "data/CaveTables.h"

namespace PELQ {

void DictPlayerDongfuCanwu::InitCaches() const {
    if (caches.IsBuilt()) return;
    // The key views the row's own string.
    caches.Build(Rows(), [](const Model& row) -> std::string_view { return row.dongfu_type; });
}

DictPlayerDongfuCanwu::RowSpan DictPlayerDongfuCanwu::getListByCanwuType(std::string_view type) const {
    InitCaches();
    return ViewOf(caches.Find(type));
}

}  // namespace PELQ
