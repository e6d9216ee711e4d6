/*
 * Runs scripted units: a unit holds groups by id, a group runs its steps in order, and a step
 * waits for its trigger and then starts its action. Control goes down through Ready and
 * OrderUpdate and comes back up through ActionDone, StepDone and OnGroupDone. A group has at most
 * one current step, and a unit at most one current group. The functions at the top read and write
 * the "name:value" arguments of the rows.
 */
#include "guide/ExeRunner.h"

#include <stdexcept>
#include <utility>

#include "base/Numbers.h"
#include "base/PELQDebug.h"

namespace PELQ {

// In "id:42:note" the colons stand at 2 and 5, so the two characters from 3 on are returned: "42".
// With "id:42" the value runs to the end.
std::string ParamValueByIndex(const std::vector<std::string>& params, int index) {
    if (index < 0 || index >= static_cast<int>(params.size())) return {};
    const std::string& param = params[static_cast<std::size_t>(index)];
    const auto first = param.find(':');
    if (first == std::string::npos) return {};
    const auto second = param.find(':', first + 1);
    return param.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// A negative index appends too, and an index far past the end leaves no gap: index 7 on a list of
// two stores at 2. The argument is stored whole, so it needs its ':' for ParamValueByIndex to find
// a value in it.
void SetParamByIndex(std::vector<std::string>& params, int index, std::string param) {
    if (index >= 0 && index < static_cast<int>(params.size())) {
        params[static_cast<std::size_t>(index)] = std::move(param);
    } else {
        params.push_back(std::move(param));
    }
}

std::string TriggerDesc::GetTriParamNameByIndex(int index) const {
    // Pointers, so that looking up one name does not copy the others. param_num is not consulted.
    const std::string* const names[] = {&param_name1, &param_name2, &param_name3, &param_name4, &param_name5};
    if (index < 0 || index >= 5) return {};
    return *names[index];
}

std::string ActionDesc::GetActParamNameByIndex(int index) const {
    const std::string* const names[] = {&param_name1, &param_name2, &param_name3, &param_name4, &param_name5,
                                        &param_name6, &param_name7, &param_name8, &param_name9, &param_name10};
    if (index < 0 || index >= 10) return {};
    return *names[index];
}

// --- EngineExeTrigger ----------------------------------------------------------------------------------------------

void EngineExeTrigger::Init(EngineExeStep* step, const ExeTriggerData& data) {
    owner = step;
    modelData = data;
    BaseTrigger::Init(data.param);
}

// --- EngineExeStep -------------------------------------------------------------------------------------------------

void EngineExeStep::Init(EngineExeGroup& group, ExecStepData data, std::unique_ptr<EngineExeTrigger> stepTrigger,
                         std::unique_ptr<EngineExeAction> stepAction, const ExeActionData& actionData) {
    owner = &group;
    modelData = std::move(data);
    trigger = std::move(stepTrigger);
    action = std::move(stepAction);
    // The trigger comes in ready made, so its owner is set here. Both trigger and action must be
    // non-null.
    trigger->owner = this;
    // The callback keeps this step's address, so the step must not move afterwards. Groups hold
    // steps by unique_ptr, which keeps the address fixed while their list grows.
    action->Init(this, actionData, [this] { ActionDone(); });
}

void EngineExeStep::Ready() {
    trigger->Ready([this](BaseTrigger& fired) { action->ActionStart(&fired); });
}

void EngineExeStep::OrderUpdate() {
    action->OrderUpdate();
}

void EngineExeStep::ForceAction() {
    // Cleared before the action starts, because an action that finishes inside ActionStart reports
    // back at once and may already ready the next step.
    trigger->Clear();
    action->ActionStart(trigger.get());
}

void EngineExeStep::ActionDone() {
    owner->StepDone(*this);
}

void EngineExeStep::Clear() {
    trigger->Clear();
}

std::string EngineExeStep::desc() const {
    return "执行单元 unit id:" + base::ToString(owner->unit->modelData.id) +
           " exe step ready ID:" + base::ToString(modelData.id) + " desc:" + modelData.name +
           " 触发条件:" + trigger->ToString() + " 执行动作:" + action->desc();
}

// --- EngineExeGroup ------------------------------------------------------------------------------------------------

void EngineExeGroup::AddEngineExeStep(std::unique_ptr<EngineExeStep> step) {
    steps.push_back(std::move(step));
}

EngineExeStep* EngineExeGroup::GetStepById(int id) const {
    for (const auto& step : steps) {
        if (step->modelData.id == id) return step.get();
    }
    return nullptr;
}

void EngineExeGroup::Ready() {
    currentIndex = 0;
    currentStep = steps.empty() ? nullptr : steps.front().get();
    if (currentStep) currentStep->Ready();
}

void EngineExeGroup::StepDone(EngineExeStep& step) {
    // Only the current step may report. A step that reports a second time, after the group has
    // moved on, ends in this exception.
    if (&step != currentStep) {
        throw std::logic_error(
            "current exeStep index error\ncurrent step:" + (currentStep ? currentStep->modelData.name : std::string()) +
            " done step:" + step.modelData.name);
    }
    // The unit hears of the step while currentStep still points at it; only then is the step
    // cleared and let go.
    unit->OnStepDone(step);
    currentStep->Clear();
    currentStep = nullptr;
    // With three steps, index 2 is the last and ends the group, while index 0 or 1 moves on to the
    // next step within this same call.
    if (currentIndex >= static_cast<int>(steps.size()) - 1) {
        unit->OnGroupDone(*this);
        return;
    }
    ++currentIndex;
    currentStep = steps[static_cast<std::size_t>(currentIndex)].get();
    currentStep->Ready();
}

// Clears the current step but keeps currentStep and currentIndex; the unit resets currentStep
// itself when it leaves a group.
void EngineExeGroup::Clear() {
    if (currentStep) currentStep->Clear();
}

void EngineExeGroup::OrderUpdate() {
    if (currentStep) currentStep->OrderUpdate();
}

// --- EngineExeUnit -------------------------------------------------------------------------------------------------

void EngineExeUnit::Init(ExecUnitData data, int defaultGroup) {
    modelData = std::move(data);
    defaultExGroupId = defaultGroup;
}

EngineExeGroup& EngineExeUnit::AddGroup(int groupID) {
    // The lookup makes an empty slot for a new id, so a repeated id returns the group that is
    // already there.
    auto& slot = groups[groupID];
    if (!slot) slot = std::make_unique<EngineExeGroup>(*this, groupID);
    return *slot;
}

void EngineExeUnit::Ready() {
    // -1 means that no change of group is requested, so a request left from before is dropped.
    requestExGroupId = -1;
    if (const auto found = groups.find(defaultExGroupId); found != groups.end()) {
        currentStepGroup = found->second.get();
    }
    if (currentStepGroup) currentStepGroup->Ready();
}

void EngineExeUnit::OrderUpdate() {
    if (requestExGroupId < 0) {
        if (currentStepGroup) currentStepGroup->OrderUpdate();
        return;
    }
    // The request is taken out before the new group is readied, so one made during Ready is kept
    // for the next update. This update only switches; the new group's own OrderUpdate starts with
    // the next call.
    const int requested = std::exchange(requestExGroupId, -1);
    if (currentStepGroup) {
        currentStepGroup->Clear();
        currentStepGroup->currentStep = nullptr;
    }
    // An unknown id logs an error and leaves currentStepGroup as it was, so the old group, if
    // there is one, starts again from its first step.
    if (const auto found = groups.find(requested); found != groups.end()) {
        currentStepGroup = found->second.get();
    } else {
        PELQDebug::Error("UnitID:" + base::ToString(modelData.id) + "Error EngineExeUnit! Not Find group ID:" +
                         base::ToString(requested) + " please correct!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    }
    if (currentStepGroup) {
        currentStepGroup->Ready();
    } else {
        PELQDebug::Error("currentStepGroup==null!");
    }
}

void EngineExeUnit::ForceCurrentStep() {
    if (currentStepGroup && currentStepGroup->currentStep) currentStepGroup->currentStep->ForceAction();
}

// The groups themselves stay, so a later Ready can start the default group again.
void EngineExeUnit::Clear() {
    if (!currentStepGroup) return;
    currentStepGroup->Clear();
    currentStepGroup->currentStep = nullptr;
    currentStepGroup = nullptr;
}

}  // namespace PELQ
