/*
 * Chooses which tutorial unit runs, drives it every frame, and records and reports progress. Build
 * creates the units and leaves the driver idle until StartRunning; Tick then updates the current
 * unit or looks for one to start. Finished steps come back through CompleteStep, CompleteKeyOrder
 * and CompleteUnit, which set the player's progress flags, send reports and clear the current
 * unit. Those flags decide what Tick may choose next, so a unit marked done isn't started again.
 */
#include "guide/GuideExeUnitManager.h"

#include "app/prefs/CacheData.h"
#include "base/Numbers.h"
#include "base/PELQDebug.h"
#include "data/DictDataManager.h"
#include "guide/GuideExeUnit.h"
#include "guide/GuideFade.h"
#include "guide/GuideManager.h"
#include "model/GrowFun.h"
#include "net/SendPacket.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Payment.pb.h"

namespace PELQ {

namespace {

// Both ends are included: 0 and 127 have a flag, -1 and 128 don't.
bool HasFlag(int unitId) {
    return unitId >= 0 && unitId <= GuideExeUnitManager::kMaxUnitId;
}

void HideOverlay() {
    if (GuideManager* overlay = GuideManager::Existing()) overlay->HideGuide();
}

}  // namespace

GuideExeUnitManager* GuideExeUnitManager::Current() {
    return dynamic_cast<GuideExeUnitManager*>(GuideDriver::Plugged());
}

GuideExeUnitManager::GuideExeUnitManager() = default;
GuideExeUnitManager::~GuideExeUnitManager() = default;

void GuideExeUnitManager::Init(StageMainManager& /*manager*/) {
    Build();
}

void GuideExeUnitManager::Build() {
    working = false;
    EnableGuide = GrowFun::Ins().zoneConfigs.Contains("open_guide");
    // Cleared before the units it may point into are destroyed.
    currentGuideUnit = nullptr;
    guideUnits.clear();
    const auto* rows = DictDataManager::Instance().dictGuideUnit->getList();
    if (!rows) return;
    for (const DictGuideUnitModel* row : *rows) {
        // The progress flags are indexed by unit id: a unit without a flag could never be marked done.
        if (!HasFlag(row->guide_unit_id)) {
            PELQDebug::Error("guide unit " + base::ToString(row->guide_unit_id) + " left out: its id is not in 0-127");
            continue;
        }
        for (const int equivalent : row->equip_unit_ids) {
            if (!HasFlag(equivalent)) {
                PELQDebug::Error("guide unit " + base::ToString(row->guide_unit_id) + " lists the equivalent unit " +
                                 base::ToString(equivalent) + ", which is not in 0-127");
            }
        }
        auto unit = std::make_unique<GuideExeUnit>();
        // A unit that can't be built is left out, and the others still load.
        if (unit->Init(*row)) guideUnits.push_back(std::move(unit));
    }
}

void GuideExeUnitManager::Tick() {
    // Before the steps move on, so that a box kept back by the mask opens before the next highlight looks for its
    // page.
    GuideManager::RunUncovered();
    if (!working || !EnableGuide) return;
    if (currentGuideUnit) {
        currentGuideUnit->OrderUpdate();
        return;
    }
    // Table order is the priority: when several units are eligible, the earliest one wins and the
    // rest wait until no unit is current.
    for (const auto& unit : guideUnits) {
        if (IsDone(unit->unitId()) || !unit->DetectCondition()) continue;
        // Must come before Ready, which can run the unit to its end in one call. CompleteUnit then
        // clears the current unit, and setting it afterwards would bring a finished one back.
        SetCurrentGuideCell(unit.get());
        unit->Ready();
        return;
    }
}

// Makes the same choice as Tick without starting anything; it ignores `working`, `EnableGuide` and
// whether a unit is already running.
bool GuideExeUnitManager::IsCanGuide() const {
    for (const auto& unit : guideUnits) {
        if (!IsDone(unit->unitId()) && unit->DetectCondition()) return true;
    }
    return false;
}

bool GuideExeUnitManager::IsDone(int unitId) {
    const auto& units = GrowFun::Ins().guideData.units;
    const auto index = static_cast<std::size_t>(unitId);
    // The sign test comes first because a negative id becomes a huge index in the cast. An id
    // beyond the player's flags counts as not done.
    return unitId >= 0 && index < units.size() && units[index].isDone;
}

void GuideExeUnitManager::SkipGuideCell() {
    HideOverlay();
    ClearGuideFade();
    // Kept in a local because CompleteUnit sets the member to null.
    GuideExeUnit* current = currentGuideUnit;
    if (!current) return;
    for (const auto& unit : guideUnits) {
        if (unit->unitId() != current->unitId()) continue;
        CompleteUnit(*unit);
        SendUnitDone(unit->unitId());
        CompleteEquivalents(*unit);
        return;
    }
}

void GuideExeUnitManager::Error(GuideExeStep& step) {
    PELQDebug::Error("出错啦，直接跳过此段引导:" + step.desc());
    HideOverlay();
    ClearGuideFade();
    GuideExeUnit& unit = *step.owner;
    // The failing step still reports itself done later; StepDone reads this flag then and doesn't
    // ready another step.
    unit.stopped = true;
    CompleteUnit(unit);
    SendUnitDone(unit.unitId());
}

// Only a report: no progress flag changes for a single step.
void GuideExeUnitManager::CompleteStep(GuideExeStep& step) {
    SendStepDone(step.owner->unitId(), step.modelData.guide_step_id);
}

void GuideExeUnitManager::CompleteKeyOrder(GuideExeStep& step) {
    const GuideExeUnit& unit = *step.owner;
    // The current unit is left in place, so the steps after the key step still run.
    GrowFun::Ins().guideData.SetIsShowed(unit.unitId());
    SendUnitDone(unit.unitId());
    CompleteEquivalents(unit);
}

void GuideExeUnitManager::CompleteEquivalents(const GuideExeUnit& unit) {
    for (const int equivalent : unit.modelData.equip_unit_ids) {
        // Build logs ids without a flag but keeps them in the row, so they have to be skipped
        // again here.
        if (!HasFlag(equivalent)) continue;
        GrowFun::Ins().guideData.SetIsShowed(equivalent);
        SendUnitDone(equivalent);
    }
}

// Sends nothing itself; SkipGuideCell and Error send the unit's report after calling it, and a key
// step sends its own.
void GuideExeUnitManager::CompleteUnit(GuideExeUnit& unit) {
    unit.Clear();
    GrowFun::Ins().guideData.SetIsShowed(unit.unitId());
    SetCurrentGuideCell(nullptr);
}

void GuideExeUnitManager::SetCurrentGuideCell(GuideExeUnit* unit) {
    currentGuideUnit = unit;
    // -1 stands for no unit, since 0 is a valid id.
    GrowFun::Ins().guideData.currentUnitID = unit ? unit->unitId() : -1;
}

void GuideExeUnitManager::SendStepDone(int unitID, int stepID) {
    auto message = std::make_shared<pb::CSGuideStepChange>();
    message->set_unitid(unitID);
    message->set_stepid(stepID);
    Report(OpDefine::CSGuideStepChange, std::move(message));
}

void GuideExeUnitManager::SendUnitDone(int unitID) {
    auto message = std::make_shared<pb::CSGuideUnitDone>();
    message->set_unitid(unitID);
    Report(OpDefine::CSGuideUnitDone, std::move(message));
}

void GuideExeUnitManager::Report(int opCode, std::shared_ptr<google::protobuf::MessageLite> body) {
    auto packet = std::make_shared<SendPacket>();
    packet->nOpCode = opCode;
    packet->kBody = std::move(body);
    packet->guid = CacheData::GetUniquedId();
    packet->Send();
}

void GuideExeUnitManager::ReleaseForLogin() {
    // Dropped first, so no pointer to a destroyed unit is left behind.
    currentGuideUnit = nullptr;
    guideUnits.clear();
    GuideManager::DestroyInstance();
}

}  // namespace PELQ
