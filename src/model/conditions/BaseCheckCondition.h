#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace PELQ {

/// The parameters of one condition, copied from a task row.
struct ConditionModel {
    ConditionModel() = default;
    ConditionModel(std::string target_class, std::string task_type, std::string class_id, std::string prop_id,
                   std::string obj_id, int obj_num)
        : task_type(std::move(task_type)),
          target_class(std::move(target_class)),
          class_id(std::move(class_id)),
          prop_id(std::move(prop_id)),
          obj_id(std::move(obj_id)),
          obj_num(obj_num) {}

    std::string task_type;
    std::string target_class;
    std::string class_id;
    std::string prop_id;
    std::string obj_id;
    int obj_num = 0;
};

/// A rule that a task row describes, judged against the own player's model: whether it holds, and how far the
/// player has come.
class BaseCheckCondition {
public:
    virtual ~BaseCheckCondition() = default;

    /// The condition of the task row; the fallback, which never holds, for an unknown id or kind.
    static std::unique_ptr<BaseCheckCondition> GetConditonObject(std::string_view taskId);
    static std::unique_ptr<BaseCheckCondition> GetConditonObject(const ConditionModel& modelData);

    /// Reads the model afresh and sets `progressNum` where the kind measures one.
    virtual bool CheckCondition() = 0;

    std::int64_t progressNum = 0;
    ConditionModel modelData;

protected:
    BaseCheckCondition() = default;

    /// The counter rule: today's count of the prop for a "day" task, else its total, against the target.
    bool CheckCounter(std::string_view propKey);
    /// `progressNum` = value; holds at the target or more.
    bool Reached(std::int64_t value);
};

}  // namespace PELQ
