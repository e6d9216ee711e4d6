#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "guide/ExeRows.h"
#include "guide/GuideExeBase.h"

// A runner of scripted sequences beside the tutorial: a unit holds groups of steps, each step waits for its trigger
// and then runs its action, and the unit can be asked to switch to another group. It shares the tutorial's action and
// trigger protocol.

namespace PELQ {

class EngineExeGroup;
class EngineExeStep;

/// The trigger of one scripted step.
class EngineExeTrigger : public BaseTrigger {
public:
    void Init(EngineExeStep* step, const ExeTriggerData& data);
    ViewHero* GetViewActor(int /*roleId*/) const { return nullptr; }

    EngineExeStep* owner = nullptr;
    ExeTriggerData modelData;
};

/// One step: when its trigger fires, its action starts with that trigger.
class EngineExeStep {
public:
    void Init(EngineExeGroup& group, ExecStepData data, std::unique_ptr<EngineExeTrigger> stepTrigger,
              std::unique_ptr<EngineExeAction> stepAction, const ExeActionData& actionData);
    void Ready();
    void OrderUpdate();
    /// Starts the action now, without waiting for the trigger.
    void ForceAction();
    void ActionDone();
    void Clear();
    std::string desc() const;

    std::unique_ptr<EngineExeTrigger> trigger;
    std::unique_ptr<EngineExeAction> action;
    EngineExeGroup* owner = nullptr;
    ExecStepData modelData;
    std::int64_t guid = 0;
};

class EngineExeUnit;

/// The steps of one group, run one after the other.
class EngineExeGroup {
public:
    EngineExeGroup(EngineExeUnit& owner, int id) : unit(&owner), groupID(id) {}

    void AddEngineExeStep(std::unique_ptr<EngineExeStep> step);
    EngineExeStep* GetStepById(int id) const;
    /// Makes the first step current and readies it; a group without steps readies nothing.
    void Ready();
    /// Throws std::logic_error when `step` is not the current one.
    void StepDone(EngineExeStep& step);
    void Clear();
    void OrderUpdate();

    std::vector<std::unique_ptr<EngineExeStep>> steps;
    EngineExeStep* currentStep = nullptr;
    int currentIndex = 0;
    EngineExeUnit* unit;
    int groupID;
};

/// A unit of groups, one of them current; a requested change is carried out by the next update.
class EngineExeUnit {
public:
    virtual ~EngineExeUnit() = default;

    void Init(ExecUnitData data, int defaultGroup);
    EngineExeGroup& AddGroup(int groupID);

    virtual void Ready();
    virtual void OnStepDone(EngineExeStep& /*currentStep*/) {}
    virtual void OnGroupDone(EngineExeGroup& /*engineExeGroup*/) {}
    virtual void RequestExChangeGroup(int groupID) { requestExGroupId = groupID; }
    virtual void OrderUpdate();
    void ForceCurrentStep();
    void Clear();

    std::map<int, std::unique_ptr<EngineExeGroup>> groups;
    EngineExeGroup* currentStepGroup = nullptr;
    int requestExGroupId = -1;
    ExecUnitData modelData;
    std::int64_t guid = 0;
    int defaultExGroupId = 0;
};

}  // namespace PELQ
