#pragma once

#include <memory>

#include "app/time/TimeEventManager.h"
#include "battle/view/ViewController.h"

namespace PELQ {

class ViewOne;

/// Plays one fight: takes the next fight, shows its fighters, schedules its whole record on the area's timeline and
/// moves on to the result when the record has played.
class ViewBattlingState final : public ViewBaseState {
public:
    explicit ViewBattlingState(ViewController& controller);
    ~ViewBattlingState() override;

    /// Schedules the whole record of the current fight; its total time in seconds.
    float StartAllSkills();
    /// Forgets the fighters and buffs of the last fight, taking them off the page unless the area is going away.
    void ClearShownFight(bool throughPage);
    ViewOne* viewOne() const { return viewOne_.get(); }

protected:
    void Enter(const FSM::FSMParam<ViewState>& param) override;
    void Leave(const FSM::FSMParam<ViewState>& param) override;

private:
    TimeEvent battleDoneHandler;
    std::unique_ptr<ViewOne> viewOne_;
};

}  // namespace PELQ
