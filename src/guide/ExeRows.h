#pragma once

#include <string>
#include <vector>

#include "data/GuideTables.h"

// The rows of the scripted runner: units of step groups, steps that pair a trigger with an action, and the
// descriptions of trigger and action types that an editor shows. No table feeds them yet.

namespace PELQ {

struct ExecUnitData : DataBase {
    std::string name;
    std::vector<int> exe_step_id;
    std::vector<int> bind_id;
};

struct ExecStepData : DataBase {
    int trig_id = 0;
    int act_id = 0;
    int group = 0;
    std::string name;
};

/// The value part of one argument: the text after its first ':' up to the next ':' or the end; empty for an index
/// outside the list or an argument without ':'.
std::string ParamValueByIndex(const std::vector<std::string>& params, int index);
/// Replaces the argument at `index`, or appends it when the index is past the end.
void SetParamByIndex(std::vector<std::string>& params, int index, std::string param);

struct ExeTriggerData : DataBase {
    std::string type;
    std::string sub_type;
    std::vector<std::string> param;

    std::string GetTriParamByIndex(int index) const { return ParamValueByIndex(param, index); }
    void SetTriggerParamByIndex(int index, std::string text) { SetParamByIndex(param, index, std::move(text)); }
};

struct ExeActionData : DataBase {
    std::string type;
    std::string sub_type;
    std::vector<std::string> param;

    std::string GetActParamByIndex(int index) const { return ParamValueByIndex(param, index); }
    void SetActionParamByIndex(int index, std::string text) { SetParamByIndex(param, index, std::move(text)); }
};

/// What an editor shows of a trigger type and its up to five arguments.
struct TriggerDesc : DataBase {
    std::string trig_name;
    std::string trig_desc;
    std::string type;
    std::string sub_type;
    std::string type_name;
    int param_num = 0;
    std::string param_name1, param_desc1, param_name2, param_desc2, param_name3, param_desc3, param_name4, param_desc4,
        param_name5, param_desc5;

    /// The name of argument `index` (0 to 4); empty for any other index.
    std::string GetTriParamNameByIndex(int index) const;
};

/// What an editor shows of an action type and its up to ten arguments.
struct ActionDesc : DataBase {
    std::string act_name;
    std::string type;
    std::string sub_type;
    std::string type_name;
    int param_num = 0;
    std::string param_name1, param_desc1, param_name2, param_desc2, param_name3, param_desc3, param_name4, param_desc4,
        param_name5, param_desc5, param_name6, param_desc6, param_name7, param_desc7, param_name8, param_desc8,
        param_name9, param_desc9, param_name10, param_desc10;

    /// The name of argument `index` (0 to 9); empty for any other index.
    std::string GetActParamNameByIndex(int index) const;
};

}  // namespace PELQ
