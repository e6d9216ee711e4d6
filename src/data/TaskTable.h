#pragma once

#include <string>

#include "data/Table.h"
#include "data/TableEnum.h"

namespace PELQ {

/// The trigger kinds of the task table's `trigger_enum` numbers.
CLOUDSTAIR_TABLE_ENUM(DictRewardTaskTriggerEnum, (reward_check, 1), (simple_check), (custom))

struct DictRewardTaskModel {
    CLOUDSTAIR_COLUMNS(DictRewardTaskModel, (std::string, id), (int, activity), (int, trigger_enum),
                       (std::string, task_type), (std::string, target_class), (std::string, class_id),
                       (std::string, prop_id), (std::string, obj_id), (int, obj_num), (int, order),
                       (std::string, title), (std::string, detail), (StringList, rewards), (std::string, group),
                       (std::string, action_type), (StringList, action_params))
};

/// The tasks. Rows of one `group` form a chain worked through in `order`; chains whose first task is claimed on the
/// task page fall into the daily, main and sect tabs. Other rows serve as conditions that other tables name.
class DictRewardTask final : public Table<DictRewardTaskModel> {
public:
    using Chains = base::OrderedMap<std::string, RowList>;
    /// A tab's chains; the lists are those of TaskDict.
    using Tab = base::OrderedMap<std::string, const RowList*>;

    DictRewardTask() : Table("DictRewardTask") {}

    /// Every chain by group, in the order of its first row in the file, its rows by ascending `order`.
    const Chains& TaskDict() const;
    const Tab& dayTaskDict() const;
    const Tab& mainTaskDict() const;
    const Tab& menpaiTaskDict() const;
    /// Builds all four maps, once.
    void InitDictIndexCaches() const;

private:
    mutable GroupIndex<std::string, Model> dictIndexCaches;
    mutable Tab dictDayCaches;
    mutable Tab dictMainCaches;
    mutable Tab dictMenpaiCaches;
};

}  // namespace PELQ
