#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/Table.h"

// The cave dwelling's comprehensions and productions, dual cultivation, and mining.

namespace PELQ {

/// The activity types of the cave table's `dongfu_type` column. The cave page and the cave red dot both name the
/// lute type through `fuqin`, so that the two can never disagree.
struct DongfuType {
    static constexpr std::string_view canwu = "canwu";
    static constexpr std::string_view juling = "juling";
    static constexpr std::string_view dazuo = "dazuo";
    static constexpr std::string_view fuqin = "fuqin";
    static constexpr std::string_view yinshi = "yinshi";
    static constexpr std::string_view liandan = "liandan";
};

struct DictPlayerDongfuCanwuModel {
    CLOUDSTAIR_COLUMNS(DictPlayerDongfuCanwuModel, (std::string, id), (std::string, dongfu_type), (std::string, name),
                       (int, order), (int, qulity), (std::string, canwu_detail), (std::string, produce_detail),
                       (int, workpiece_ratio), (std::string, classId), (std::string, porpId), (std::string, objId),
                       (int, num), (int, cost_xiuwei_val), (int, canwu_cost_days), (StringList, canwu_custom_tasks),
                       (std::string, canwu_need_goodId), (std::string, word))
};

/// The cave's activities: comprehensions studied in retreat, and productions that turn time into items.
class DictPlayerDongfuCanwu final : public Table<DictPlayerDongfuCanwuModel> {
public:
    DictPlayerDongfuCanwu() : Table("DictPlayerDongfuCanwu") {}

    /// The activities of that type in file order (callers copy before sorting); empty for a type without rows.
    RowSpan getListByCanwuType(std::string_view type) const;
    void InitCaches() const;

private:
    mutable GroupIndex<std::string, Model> caches;
};

struct DictPlayerShuangxiuModel {
    CLOUDSTAIR_COLUMNS(DictPlayerShuangxiuModel, (int, id), (int, level), (int, count), (int, exp), (int, coin))
};
/// The daily dual cultivation with a companion, by player level.
CLOUDSTAIR_PLAIN_TABLE(DictPlayerShuangxiu)

struct DictProduceMiningModel {
    CLOUDSTAIR_COLUMNS(DictProduceMiningModel, (std::string, id), (std::string, class_id), (std::string, prop_id),
                       (std::string, obj_id), (int, speed))
};
/// Mining output; loaded and kept.
CLOUDSTAIR_PLAIN_TABLE(DictProduceMining)

}  // namespace PELQ
