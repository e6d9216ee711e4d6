#pragma once

#include <string>

#include "data/Table.h"

// The tutorial guide: units of steps, steps of conditions and one action, and the conditions.

namespace PELQ {

/// The base of the tutorial guide's own data records.
struct DataBase {
    int id = 0;
};

/// A guide record of a copy and its execution groups. Nothing makes one yet.
struct LvData : DataBase {
    int copyId = 0;
    IntList exe_grp_id;
};

struct DictGuideUnitModel {
    CLOUDSTAIR_COLUMNS(DictGuideUnitModel, (int, guide_unit_id), (IntList, guide_steps), (IntList, key_steps),
                       (IntList, equip_unit_ids), (int, canJump), (std::string, desc))
};
/// The guide's units, walked in file order.
CLOUDSTAIR_PLAIN_TABLE(DictGuideUnit)

struct DictGuideStepModel {
    CLOUDSTAIR_COLUMNS(DictGuideStepModel, (int, guide_step_id), (IntList, conditions), (std::string, action_type),
                       (std::string, action_sub_type), (StringList, action_args), (std::string, desc))
};
/// The guide's steps.
CLOUDSTAIR_PLAIN_TABLE(DictGuideStep)

struct DictGuideConditionModel {
    CLOUDSTAIR_COLUMNS(DictGuideConditionModel, (int, guide_condition_id), (std::string, condition_type),
                       (StringList, condition_args), (std::string, desc))
};
/// The conditions of the guide's steps.
CLOUDSTAIR_PLAIN_TABLE(DictGuideCondition)

}  // namespace PELQ
