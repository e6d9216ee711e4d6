/*
 * Runs a tutorial unit as a chain of steps, each waiting for its conditions and then running one
 * action. The driver calls Ready on the unit once and OrderUpdate every frame, and the unit passes
 * both to its current step. When the action reports done, the step calls back into the unit's
 * StepDone, which notifies the driver and readies the next step or ends the unit. Because all of
 * this is plain nested calls, several steps can pass within one frame.
 */
#include "guide/GuideExeUnit.h"

#include <algorithm>
#include <stdexcept>

#include "app/prefs/CacheData.h"
#include "base/Numbers.h"
#include "base/PELQDebug.h"
#include "data/DictDataManager.h"
#include "guide/GuideActions.h"
#include "guide/GuideConditions.h"
#include "guide/GuideExeUnitManager.h"

namespace PELQ {

// --- GuideExeStep --------------------------------------------------------------------------------------------------

GuideExeStep::GuideExeStep() = default;
// Defined here, where GuideExeCondition is a complete type; the header only declares it, and the
// unique_ptr members need the full type to delete it.
GuideExeStep::~GuideExeStep() = default;

bool GuideExeStep::Init(GuideExeUnit& unit, int stepID) {
    const DictGuideStepModel* row = DictDataManager::Instance().dictGuideStep->TryGetModel(stepID);
    // A missing step row throws, while a missing condition row further down only returns false and
    // so costs just this unit.
    if (!row) {
        throw std::runtime_error("麻烦策划检查一下大步骤" + base::ToString(unit.unitId()) +
                                 "中填写的小步骤ID是不是未在表中填写:" + base::ToString(stepID));
    }
    modelData = *row;
    guid = CacheData::GetUniquedId();
    owner = &unit;
    for (const int conditionId : modelData.conditions) {
        const DictGuideConditionModel* conditionRow =
            DictDataManager::Instance().dictGuideCondition->TryGetModel(conditionId);
        if (!conditionRow) {
            PELQDebug::Error("guide unit " + base::ToString(unit.unitId()) + " left out: its step " +
                             base::ToString(stepID) + " names the condition " + base::ToString(conditionId) +
                             ", which has no row");
            return false;
        }
        std::unique_ptr<GuideExeCondition> condition =
            GuideExeConditionFactory::CreateCondition(conditionRow->condition_type);
        condition->Init(this, *conditionRow);
        conditions.push_back(std::move(condition));
    }
    action = ActionFactory::GetAction(modelData.action_type, modelData.action_sub_type);
    // The callback holds a raw `this`, so the step must keep its address. The unit stores steps by
    // unique_ptr, so growth of its vector doesn't move them.
    action->Init(this, modelData, [this] { ActionDone(); });
    return true;
}

void GuideExeStep::Ready() {
    state = GuideStepState::UnCondition;
    // Tested at once instead of on the next frame, so a step whose conditions already hold starts
    // inside this call.
    if (CheckCondition()) StartAction();
}

void GuideExeStep::StartAction() {
    // Set before the action starts, because the action may finish inside ActionStart. Setting it
    // afterwards would overwrite the state that ActionDone and the unit left, and a finished step
    // would look as if it were running.
    state = GuideStepState::Update;
    PELQDebug::LogGuideExe(desc());
    action->ActionStart();
}

bool GuideExeStep::CheckCondition() {
    return std::all_of(conditions.begin(), conditions.end(),
                       [](const std::unique_ptr<GuideExeCondition>& condition) { return condition->CheckCondition(); });
}

void GuideExeStep::OrderUpdate() {
    // The frame that starts the action doesn't update it as well; its first OrderUpdate comes with
    // the next one.
    if (state == GuideStepState::UnCondition) {
        if (CheckCondition()) StartAction();
    } else if (state == GuideStepState::Update) {
        action->OrderUpdate();
    }
}

void GuideExeStep::ActionDone() {
    state = GuideStepState::Finished;
    // The unit may ready and start the next step before this returns.
    owner->StepDone(*this);
}

std::string GuideExeStep::desc() const {
    return "unit id:" + base::ToString(owner ? owner->unitId() : 0) +
           " exe step ready ID:" + base::ToString(modelData.guide_step_id) + " condtion:" + conditionDesc() +
           " action:" + modelData.desc;
}

std::string GuideExeStep::conditionDesc() const {
    std::string text = "condition:";
    for (const auto& condition : conditions) text += condition->modelData.desc + ",";
    return text;
}

// --- GuideExeUnit --------------------------------------------------------------------------------------------------

GuideExeUnit::GuideExeUnit() = default;
GuideExeUnit::~GuideExeUnit() = default;

bool GuideExeUnit::Init(const DictGuideUnitModel& row) {
    modelData = row;
    guid = CacheData::GetUniquedId();
    for (const int stepId : modelData.guide_steps) {
        auto step = std::make_unique<GuideExeStep>();
        // One rejected step rejects the whole unit; the steps built so far are freed along with
        // it.
        if (!step->Init(*this, stepId)) return false;
        guideSteps.push_back(std::move(step));
    }
    return true;
}

void GuideExeUnit::Ready() {
    currentIndex = 0;
    currentStep = guideSteps.empty() ? nullptr : guideSteps.front().get();
    if (currentStep) currentStep->Ready();
}

void GuideExeUnit::OnStepDone(GuideExeStep& doneStep) {
    if (GuideExeUnitManager* driver = GuideExeUnitManager::Current()) {
        driver->CompleteStep(doneStep);
        // A key step marks the unit done and reports it before the last step is reached. The unit
        // still runs on to its end, but the driver won't choose it again.
        if (IsKeyStep(doneStep.modelData.guide_step_id)) driver->CompleteKeyOrder(doneStep);
    }
}

void GuideExeUnit::OnUnitDone(GuideExeUnit& unit) {
    if (GuideExeUnitManager* driver = GuideExeUnitManager::Current()) driver->CompleteUnit(unit);
}

void GuideExeUnit::OrderUpdate() {
    if (currentStep) currentStep->OrderUpdate();
}

void GuideExeUnit::StepDone(GuideExeStep& step) {
    // Compared by address, so a late or repeated done call from another step is caught before it
    // can move the index.
    if (&step != currentStep) {
        throw std::logic_error("current exeStep index error\ncurrent step:" +
                               base::ToString(currentStep ? currentStep->modelData.guide_step_id : 0) +
                               " done step:" + base::ToString(step.modelData.guide_step_id));
    }
    // The driver is told first, while the step is still current and its row can still be reported.
    OnStepDone(step);
    step.state = GuideStepState::None;
    currentStep = nullptr;
    // A unit whose action failed was skipped already; readying its next step would put up an overlay that nothing
    // updates or ends.
    if (stopped) return;
    // With three steps, index 0 moves on to 1, and index 2 satisfies 2 >= 2 and ends the unit.
    if (currentIndex >= stepCount() - 1) {
        OnUnitDone(*this);
        return;
    }
    ++currentIndex;
    currentStep = guideSteps[static_cast<std::size_t>(currentIndex)].get();
    currentStep->Ready();
}

// A unit without steps is never eligible, so the driver doesn't start it. Only the first step's
// conditions count here; later steps check theirs when their turn comes.
bool GuideExeUnit::DetectCondition() {
    return !guideSteps.empty() && guideSteps.front()->CheckCondition();
}

void GuideExeUnit::Clear() {
    // Resets just the current step's state, after which its OrderUpdate does nothing; the steps
    // and the index stay as they are.
    if (currentStep) currentStep->Clear();
}

bool GuideExeUnit::IsKeyStep(int stepId) const {
    return std::find(modelData.key_steps.begin(), modelData.key_steps.end(), stepId) != modelData.key_steps.end();
}

}  // namespace PELQ
