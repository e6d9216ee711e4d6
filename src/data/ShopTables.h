#pragma once

#include <string>

#include "data/Table.h"

// The in-game shops, their wares, and the price ladders of refreshing a shop by hand.

namespace PELQ {

struct DictShopNormalModel {
    CLOUDSTAIR_COLUMNS(DictShopNormalModel, (int, id), (std::string, class_id), (std::string, prop_id),
                       (std::string, obj_id), (int, num), (std::string, huobi), (int, cost), (int, shop_type),
                       (StringList, shop_limiteds))
};

/// The wares the shops can offer.
class DictShopNormal final : public Table<DictShopNormalModel> {
public:
    DictShopNormal() : Table("DictShopNormal") {}

    /// The wares of the shop type in file order, or the shared empty `defaultVal`.
    const RowList& GetModels(int shopType) const;

private:
    mutable GroupIndex<int, Model> dictIndexCaches;
    RowList defaultVal;
};

struct DictShopTypeModel {
    CLOUDSTAIR_COLUMNS(DictShopTypeModel, (int, classId), (std::string, heroId), (std::string, name),
                       (std::string, huobi), (std::string, icon), (int, autoFreshTime), (int, default_show))
};

/// The shops.
class DictShopType final : public Table<DictShopTypeModel> {
public:
    DictShopType() : Table("DictShopType") {}

    /// A new list of the shops with a non-zero `default_show`, in file order.
    RowList getDefaultShowList() const;
};

struct DictShopTypeFreshCostModel {
    CLOUDSTAIR_COLUMNS(DictShopTypeFreshCostModel, (int, id), (int, shopType), (int, num), (int, cost),
                       (std::string, huobi))
};

/// The steps of each shop's refresh price ladder.
class DictShopTypeFreshCost final : public Table<DictShopTypeFreshCostModel> {
public:
    DictShopTypeFreshCost() : Table("DictShopTypeFreshCost") {}

    /// The shop's ladder by ascending `num`, or the shared empty `defaultVal`.
    const RowList& GetModels(int shopType) const;

private:
    mutable GroupIndex<int, Model> dictIndexCaches;
    RowList defaultVal;
};

}  // namespace PELQ
