#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/time/TimeUtil.h"
#include "engine/scene/Scene.h"
#include "guide/CoverSprites.h"
#include "guide/GuideExeUnit.h"
#include "guide/GuideExeUnitManager.h"
#include "guide/GuideManager.h"
#include "guide/GuideWidgets.h"
#include "model/GrowFun.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Payment.pb.h"
#include "tests/screens/support/MainStageFixture.h"
#include "tests/support/TableRows.h"
#include "tests/ui/support/Taps.h"

namespace test {

/// The driver as the client plugs it, with its reports to the server written down instead of sent.
class RecordingGuide final : public PELQ::GuideExeUnitManager {
public:
    /// "step U S" and "unit U", in the order they went out.
    std::vector<std::string> reports;

protected:
    void Report(int opCode, std::shared_ptr<google::protobuf::MessageLite> body) override {
        if (opCode == PELQ::OpDefine::CSGuideStepChange) {
            const auto& step = static_cast<const pb::CSGuideStepChange&>(*body);
            reports.push_back("step " + std::to_string(step.unitid()) + " " + std::to_string(step.stepid()));
        } else if (opCode == PELQ::OpDefine::CSGuideUnitDone) {
            reports.push_back("unit " + std::to_string(static_cast<const pb::CSGuideUnitDone&>(*body).unitid()));
        }
    }
};

/// The home page with the main stage working and the guide plugged in: a test gives the guide rows of its own (or
/// keeps the shipped ones) and steps the frames.
class GuideFixture : public MainStageFixture {
protected:
    explicit GuideFixture(int width = 0, int height = 0) : MainStageFixture(width, height) {
        PELQ::RealTime::Bind(&app->GetTime());
        PELQ::GuideDriver::Plug(&driver);
    }
    ~GuideFixture() override {
        PELQ::GuideDriver::Plug(nullptr);
        PELQ::GuideManager::DestroyInstance();
        PELQ::GuideExeUnitManager::EnableGuide = true;
        PELQ::RealTime::Bind(nullptr);
    }

    /// Replaces the three guide tables and builds the units from them, running.
    void Rows(const std::vector<Cells>& units, const std::vector<Cells>& steps,
              const std::vector<Cells>& conditions = {}) {
        auto& dict = PELQ::DictDataManager::Instance();
        Load(*dict.dictGuideUnit, units);
        Load(*dict.dictGuideStep, steps);
        Load(*dict.dictGuideCondition, conditions);
        Start();
    }
    void Start() {
        driver.Build();
        driver.StartRunning();
    }

    static Cells UnitRow(int id, const std::string& steps, const std::string& keySteps = "",
                         const std::string& equivalents = "") {
        return {{"guide_unit_id", std::to_string(id)},
                {"guide_steps", steps},
                {"key_steps", keySteps},
                {"equip_unit_ids", equivalents}};
    }
    static Cells StepRow(int id, const std::string& action, const std::string& args = "",
                         const std::string& conditions = "") {
        return {{"guide_step_id", std::to_string(id)},
                {"action_type", action},
                {"action_args", args},
                {"conditions", conditions}};
    }
    static Cells ConditionRow(int id, const std::string& type, const std::string& args = "") {
        return {{"guide_condition_id", std::to_string(id)}, {"condition_type", type}, {"condition_args", args}};
    }

    PELQ::GuideManager& Overlay() { return *PELQ::GuideManager::Existing(); }
    PELQ::CoverSprites& Frame() { return *Overlay().GuildCoverPanel; }
    engine::GameObject& Sign() { return *Frame().TargetSign; }
    engine::GameObject& Home(const std::string& path) { return *home->Owner().Find(path); }
    bool Shown(const engine::GameObject& object) const { return object.ActiveInHierarchy(); }
    bool IsDone(int unit) const { return PELQ::GrowFun::Ins().guideData.units[static_cast<std::size_t>(unit)].isDone; }
    /// Error lines that end with `text`.
    int ErrorsEndingWith(const std::string& text) const {
        int found = 0;
        for (const std::string& line : log.Errors()) found += line.ends_with(text) ? 1 : 0;
        return found;
    }

    RecordingGuide driver;
};

}  // namespace test
