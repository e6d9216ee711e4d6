#pragma once

#include <memory>
#include <vector>

#include "battle/MainStageSeams.h"

namespace google::protobuf {
class MessageLite;
}

namespace PELQ {

class GuideExeStep;
class GuideExeUnit;

/// The tutorial's driver. At each start of the main stage it builds a unit from every row of the unit table, in file
/// order; every frame it either updates the current unit or starts the first unit that is not done and whose first
/// step's conditions hold. It reports finished steps and units to the server, so that a finished unit never runs
/// again on any device. The overlay and the actions reach it as `Current`.
class GuideExeUnitManager : public GuideDriver {
public:
    /// Ids of units, which are also the indexes of the player's progress flags.
    static constexpr int kMaxUnitId = 127;

    /// The plugged driver when it is this class; null otherwise.
    static GuideExeUnitManager* Current();
    /// False from the first `Init` of a login that lacks "open_guide" in its zone configuration.
    static inline bool EnableGuide = true;

    GuideExeUnitManager();
    ~GuideExeUnitManager() override;

    void Init(StageMainManager& manager) override;
    /// Builds the units from the tables; `Init` without the main-stage manager.
    void Build();
    void StartRunning() override { working = true; }
    void StopRunning() override { working = false; }
    void Tick() override;

    bool IsCanGuide() const;
    /// The player skips the current unit.
    void SkipGuideCell();
    /// The action of `step` cannot run: its unit is skipped.
    void Error(GuideExeStep& step);
    void CompleteStep(GuideExeStep& step);
    void CompleteKeyOrder(GuideExeStep& step);
    void CompleteUnit(GuideExeUnit& unit);
    void SetCurrentGuideCell(GuideExeUnit* unit);
    void SendStepDone(int unitID, int stepID);
    void SendUnitDone(int unitID);
    /// The return to login: the units and the overlay go. A report still in flight is not awaited.
    void ReleaseForLogin();

    std::vector<std::unique_ptr<GuideExeUnit>> guideUnits;
    GuideExeUnit* currentGuideUnit = nullptr;
    bool working = true;

protected:
    /// Hands one report to its own resending request.
    virtual void Report(int opCode, std::shared_ptr<google::protobuf::MessageLite> body);

private:
    static bool IsDone(int unitId);
    /// Marks and reports each equivalent unit of `unit` that has a flag.
    void CompleteEquivalents(const GuideExeUnit& unit);
};

}  // namespace PELQ
