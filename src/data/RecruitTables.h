#pragma once

#include <string>
#include <string_view>

#include "data/Table.h"

// Recruitment: its kinds and prices, the items each kind can give, and the goods given when no item comes up.

namespace PELQ {

struct DictZhaomuZhaomuDropTypeModel {
    CLOUDSTAIR_COLUMNS(DictZhaomuZhaomuDropTypeModel, (int, id), (std::string, name), (std::string, say),
                       (std::string, hero_icon), (std::string, detail), (int, one_cost), (int, ten_cost),
                       (int, exist_time))
};
/// The recruitment kinds with their prices.
CLOUDSTAIR_PLAIN_TABLE(DictZhaomuZhaomuDropType)

struct DictZhaomuZhaomuDropItemModel {
    CLOUDSTAIR_COLUMNS(DictZhaomuZhaomuDropItemModel, (int, id), (std::string, classId), (std::string, propId),
                       (std::string, obj_id), (double, drop_radiu), (int, ten_must), (int, zhaomu_type))
};

/// The items each recruitment kind can give.
class DictZhaomuZhaomuDropItem final : public Table<DictZhaomuZhaomuDropItemModel> {
public:
    DictZhaomuZhaomuDropItem() : Table("DictZhaomuZhaomuDropItem") {}

    /// The rows of that kind in file order, or the shared empty `defaultVal`.
    const RowList& GetModelsByType(int zhaomuType) const;
    void InitDictIndexCaches() const;

private:
    mutable GroupIndex<int, Model> dictIndexCaches;
    RowList defaultVal;
};

struct DictZhaomuZhaomuDropGoodModel {
    CLOUDSTAIR_COLUMNS(DictZhaomuZhaomuDropGoodModel, (int, id), (std::string, good_id), (double, drop_radiu),
                       (int, drop_num))
};
/// The goods a draw gives when no item comes up.
CLOUDSTAIR_PLAIN_TABLE(DictZhaomuZhaomuDropGood)

struct DictHeroZhaomuDropHeroModel {
    CLOUDSTAIR_COLUMNS(DictHeroZhaomuDropHeroModel, (std::string, id), (std::string, hero_id), (double, drop_radiu),
                       (int, ten_must))
};
/// Hero recruitment drops; loaded and kept.
CLOUDSTAIR_PLAIN_TABLE(DictHeroZhaomuDropHero)

struct DictHeroZhaomuDropGoodModel {
    CLOUDSTAIR_COLUMNS(DictHeroZhaomuDropGoodModel, (std::string, id), (std::string, good_id), (double, drop_radiu),
                       (int, drop_num))
};
/// Hero recruitment goods; loaded and kept.
CLOUDSTAIR_PLAIN_TABLE(DictHeroZhaomuDropGood)

}  // namespace PELQ
