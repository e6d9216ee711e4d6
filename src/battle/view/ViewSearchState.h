#pragma once

#include "app/time/TimeEventManager.h"
#include "battle/view/ViewController.h"

namespace PELQ {

/// Looks for the next fight: in the chapter area it counts down one to four seconds aloud before an automatic copy,
/// unless a queued special fight cuts it short; in the secret-realm area it checks the queue silently once a second.
class ViewSearchState final : public ViewBaseState {
public:
    explicit ViewSearchState(ViewController& controller) : ViewBaseState(ViewState::Searching, controller) {}

    int searchCount = 0;
    int showSearchCount = 5;

protected:
    void Enter(const FSM::FSMParam<ViewState>& param) override;
    void Leave(const FSM::FSMParam<ViewState>& param) override;

private:
    void Check();
    void ScheduleCheck(bool fightWhenCounted);

    TimeEvent spaceSearchHandler;
};

}  // namespace PELQ
