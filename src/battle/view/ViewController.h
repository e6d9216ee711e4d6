#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/fsm/FSMBaseCtrl.h"
#include "app/fsm/FSMBaseState.h"
#include "battle/sim/BattleLogicExport.h"
#include "battle/view/RequestCopy.h"

namespace PELQ {

class ViewManager;

enum class ViewState { None = 0, Battling = 1, Searching = 2, Result = 3 };

/// The name of a view state, for the debug lines.
const char* ViewStateName(ViewState state);

class ViewController;

/// A state of the battle view.
class ViewBaseState : public FSM::FSMBaseState<ViewState, ViewController> {
public:
    using FSMBaseState::FSMBaseState;

protected:
    void Enter(const FSM::FSMParam<ViewState>& param) override;
    ViewController& ctrl() const { return *_ctrl; }
    ViewManager& area() const;
    /// Still the current state: an entered state may already have moved on.
    bool Current() const;
};

/// The waiting state, before the area starts and after it stops.
class ViewWaitState final : public ViewBaseState {
public:
    explicit ViewWaitState(ViewController& controller) : ViewBaseState(ViewState::None, controller) {}
};

/// The battle view of an area: it waits, searches for the next fight, plays the whole record of a fight computed at
/// once, settles it and searches again. Nearly everything happens in the states' enter and leave and in events on
/// the area's timeline.
class ViewController : public FSM::FSMBaseCtrl<ViewState, ViewBaseState> {
public:
    explicit ViewController(ViewManager& manager);
    ~ViewController() override;

    /// Ticks the machine while working.
    void Tick(float deltaTime) override;
    /// Picks the next fight, the queue's head or, with nothing queued, the player's next chapter copy, and computes
    /// it. Gives none, with an error line, when there is nothing to fight: a current chapter without copies.
    std::unique_ptr<BattleLogicExport> GetNextBattleData(std::shared_ptr<RequestCopy>& request);
    /// Drops the record of the last fight, after taking its fighters off the page.
    void ClearLastBattleData();

    ViewManager& viewManager() const { return viewManager_; }
    bool working = false;
    /// The record of the fight being played or settled.
    std::unique_ptr<BattleLogicExport> currentExport;
    /// The request being played or settled; none while searching or waiting.
    std::shared_ptr<RequestCopy> currentCopyData;
    /// Per chapter, the index of its next automatic copy.
    std::map<std::string, int> autoChapterCopyIndex;

private:
    ViewManager& viewManager_;
};

}  // namespace PELQ
