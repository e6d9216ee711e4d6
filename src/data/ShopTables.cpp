#include "data/ShopTables.h"

#include <algorithm>

namespace PELQ {

const DictShopNormal::RowList& DictShopNormal::GetModels(int shopType) const {
    if (!dictIndexCaches.IsBuilt()) dictIndexCaches.Build(Rows(), [](const Model& row) { return row.shop_type; });
    return dictIndexCaches.FindOr(shopType, defaultVal);
}

DictShopType::RowList DictShopType::getDefaultShowList() const {
    RowList shops;
    std::ranges::copy_if(Rows(), std::back_inserter(shops), [](const Model* row) { return row->default_show != 0; });
    return shops;
}

const DictShopTypeFreshCost::RowList& DictShopTypeFreshCost::GetModels(int shopType) const {
    if (!dictIndexCaches.IsBuilt()) {
        dictIndexCaches.Build(Rows(), [](const Model& row) { return row.shopType; });
        dictIndexCaches.SortEach([](const Model& a, const Model& b) { return a.num < b.num; });
    }
    return dictIndexCaches.FindOr(shopType, defaultVal);
}

}  // namespace PELQ
