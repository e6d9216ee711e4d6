#pragma once

#include <any>

#include "app/fsm/FSMParam.h"

namespace PELQ::FSM {

/// One state of a controller M over the enumeration T. The framework entry points keep the state's running time and
/// then call the hooks that a concrete state fills in. A state is made once and reused on every visit.
template <class T, class M>
class FSMBaseState : public IFSMState<T> {
public:
    FSMBaseState(T stateType, M& controller) : _ctrl(&controller), stateType_(stateType) {}

    T StateType() const final { return stateType_; }

    void _Enter(const FSMParam<T>& enterParam) final {
        ResetRunningTime();
        Enter(enterParam);
    }
    void _Tick(float delta) final {
        _runningBeforeTime = _runningTime;
        _runningTime += delta;
        Tick(delta);
    }
    void _Leave(const FSMParam<T>& leaveParam) final { Leave(leaveParam); }

protected:
    virtual void Enter(const FSMParam<T>& /*enterParam*/) {}
    virtual void Tick(float /*delta*/) {}
    virtual void Leave(const FSMParam<T>& /*leaveParam*/) {}

    void ResetRunningTime() {
        _runningBeforeTime = -1;
        _runningTime = 0;
    }

    /// True in exactly one call per visit for each time the running time reaches: 0 from the entry until the first
    /// tick, any later time in the tick whose window holds it.
    bool AtTimePoint(float time) const { return time > _runningBeforeTime && time <= _runningTime; }

    /// Goes through the controller's interface, so that a controller that replaces its transition gets the call.
    void Goto(T nextStateType, std::any param = {}) {
        static_cast<IFSMCtrl<T>*>(_ctrl)->Goto(nextStateType, std::move(param), false);
    }

    M* _ctrl;
    float _runningBeforeTime = 0;
    float _runningTime = 0;

private:
    T stateType_;
};

}  // namespace PELQ::FSM
