/*
 * Plays one fight from its setup to the moment its result is due. Enter clears the previous fight,
 * fetches the next simulated one, puts its fighters on the page and starts all skills, whose total
 * time sets when the state moves on to Result. Leave ends the display and removes that timer, so
 * the two must stay paired.
 */
#include "battle/view/ViewBattlingState.h"

#include "base/Numbers.h"
#include "base/PELQDebug.h"
#include "battle/sim/BattleLogic.h"
#include "battle/view/IBattleOpe.h"
#include "battle/view/ViewManager.h"
#include "battle/view/ViewOne.h"

namespace PELQ {

ViewBattlingState::ViewBattlingState(ViewController& controller) : ViewBaseState(ViewState::Battling, controller) {}

ViewBattlingState::~ViewBattlingState() = default;

void ViewBattlingState::ClearShownFight(bool throughPage) {
    if (!viewOne_) return;
    if (throughPage) viewOne_->Clear();
    viewOne_.reset();
}

void ViewBattlingState::Enter(const FSM::FSMParam<ViewState>& param) {
    ViewBaseState::Enter(param);
    ViewController& controller = ctrl();
    ViewManager& manager = area();
    ClearShownFight(true);
    // The old fight is taken down before its export is let go, since its fighters were added from
    // that export.
    controller.currentExport = nullptr;
    viewOne_ = std::make_unique<ViewOne>(manager);
    controller.currentExport = controller.GetNextBattleData(controller.currentCopyData);
    if (!controller.currentExport) {
        // Nothing to fight here: look again.
        Goto(ViewState::Searching);
        return;
    }
    const RequestCopy& request = *controller.currentCopyData;
    IBattleOpe& page = manager.battlePage();
    page.PostLog("搜索到敌人：" + request.modelData()->name + "\n");
    // Page code runs inside these calls, so Enter asks Current() after them and stops when the
    // answer is no.
    if (!Current()) return;
    page.BeginBattleCopy();
    if (!Current()) return;
    const BattleLogic& logic = controller.currentExport->logic();
    PELQDebug::LogWarning("copyId:" + request.copyID() +
                          " isWin:" + (controller.currentExport->isWin ? "True" : "False") +
                          " ,round/maxRound:" + std::to_string(logic.RoundNum) + "/" + std::to_string(logic.MaxRound));
    // Fighters are added before the skills start, as the skills play on them.
    viewOne_->AddHeroes(*controller.currentExport);
    const float total = StartAllSkills();
    if (!Current()) return;
    // The callback holds this state by a bare pointer; Leave deletes the event, so it cannot send
    // a later state to Result.
    battleDoneHandler = manager.timeEventManager().CreateEvent(
        [this, total] {
            PELQDebug::LogWarning("时间到，结算了：" + base::ToString(total));
            Goto(ViewState::Result);
        },
        total);
}

float ViewBattlingState::StartAllSkills() {
    return viewOne_->StartAllSkills(*ctrl().currentExport);
}

void ViewBattlingState::Leave(const FSM::FSMParam<ViewState>& /*param*/) {
    area().battlePage().EndBattleCopy();
    if (viewOne_) viewOne_->Stop();
    area().timeEventManager().Delete(battleDoneHandler);
    battleDoneHandler = nullptr;
}

}  // namespace PELQ
