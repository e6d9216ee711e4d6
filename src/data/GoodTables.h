#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/Table.h"
#include "data/TableEnum.h"

// Goods, the stackable items: their catalogue, the contents of chests and the costs of composed items.

namespace PELQ {

/// The kinds of good; the goods table's `good_type` cells hold the member names.
CLOUDSTAIR_TABLE_ENUM(DictGoodTypeEnum, (daoju), (baoxiang), (renwu), (zhizuojuan), (suipian), (yaoshui), (flower),
                      (equip_suipian), (girl_suipian), (zhujiao_yaoshui), (dongfu_shuji), (baoshi), (baoxiang_select))

struct DictGoodModel {
    CLOUDSTAIR_COLUMNS(DictGoodModel, (std::string, id), (std::string, good_name), (std::string, good_type),
                       (std::string, good_icon), (int, qulity), (int, start), (std::string, good_produce),
                       (std::string, story), (int, add_exp), (std::string, suit_hero_id), (std::string, abilityId),
                       (std::string, icon_from), (int, has_suipian_frame), (StringList, fromIds))
};

/// The goods catalogue, grouped by kind on demand.
class DictGood final : public Table<DictGoodModel> {
public:
    DictGood() : Table("DictGood") {}

    /// The goods of that kind: higher `qulity` first, then higher `start`, then `id` ascending as text. Empty for a
    /// kind that no good has.
    RowSpan GetGoodsByType(std::string_view type) const;

private:
    mutable GroupIndex<std::string, Model> typeGoods;
};

struct DictGoodBaoxiangModel {
    CLOUDSTAIR_COLUMNS(DictGoodBaoxiangModel, (std::string, id), (std::string, good_id), (std::string, class_id),
                       (std::string, prop_id), (std::string, obj_id), (int, obj_num))
};

/// The contents of chests, one item reference per row.
class DictGoodBaoxiang final : public Table<DictGoodBaoxiangModel> {
public:
    DictGoodBaoxiang() : Table("DictGoodBaoxiang") {}

    /// The content rows of the chest `indexID`, in file order, or the shared empty `defaultVal`.
    const RowList& GetModels(std::string_view indexID) const;
    void InitDictIndexCaches() const;

private:
    mutable GroupIndex<std::string, Model> dictIndexCaches;
    RowList defaultVal;
};

struct DictGoodEquipCompoundModel {
    CLOUDSTAIR_COLUMNS(DictGoodEquipCompoundModel, (std::string, id), (StringList, cost))
};
/// A cost list per composed item; loaded and kept.
CLOUDSTAIR_PLAIN_TABLE(DictGoodEquipCompound)

}  // namespace PELQ
