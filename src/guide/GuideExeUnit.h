#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/GuideTables.h"
#include "guide/GuideExeBase.h"

namespace PELQ {

class GuideExeCondition;
class GuideExeUnit;

enum class GuideStepState { None = 0, UnCondition = 1, Update = 2, Finished = 3 };

/// One step of a tutorial unit: it waits until all its conditions hold, then runs its one action until that says it is
/// done.
class GuideExeStep {
public:
    GuideExeStep();
    ~GuideExeStep();

    /// Builds the conditions and the action of the step row. Throws std::runtime_error when the step has no row;
    /// false, with an error line, when one of its conditions has none.
    bool Init(GuideExeUnit& unit, int stepID);
    void Ready();
    /// All conditions in order, stopping at the first that does not hold; true for none.
    bool CheckCondition();
    void OrderUpdate();
    /// The action's done callback.
    void ActionDone();
    void Clear() { state = GuideStepState::None; }
    std::string desc() const;
    std::string conditionDesc() const;

    std::vector<std::unique_ptr<GuideExeCondition>> conditions;
    std::unique_ptr<EngineExeAction> action;
    GuideExeUnit* owner = nullptr;
    DictGuideStepModel modelData;
    std::int64_t guid = 0;
    GuideStepState state = GuideStepState::None;

private:
    void StartAction();
};

/// One unit of the tutorial: its steps, run one after the other once the unit is chosen.
class GuideExeUnit {
public:
    GuideExeUnit();
    virtual ~GuideExeUnit();

    /// Builds the steps of the unit row; false when the unit must be left out (see the driver).
    bool Init(const DictGuideUnitModel& row);
    virtual void Ready();
    virtual void OnStepDone(GuideExeStep& doneStep);
    virtual void OnUnitDone(GuideExeUnit& unit);
    virtual void OrderUpdate();
    /// Throws std::logic_error when `step` is not the current step.
    void StepDone(GuideExeStep& step);
    /// The unit has a first step and its conditions hold.
    bool DetectCondition();
    void Clear();
    int stepCount() const { return static_cast<int>(guideSteps.size()); }
    int unitId() const { return modelData.guide_unit_id; }
    bool IsKeyStep(int stepId) const;

    std::vector<std::unique_ptr<GuideExeStep>> guideSteps;
    GuideExeStep* currentStep = nullptr;
    int currentIndex = 0;
    DictGuideUnitModel modelData;
    std::int64_t guid = 0;
    /// Set when an action could not run: the failing step is still reported, then the unit goes no further.
    bool stopped = false;
};

}  // namespace PELQ
