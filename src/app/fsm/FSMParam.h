#pragma once

#include <any>

namespace PELQ::FSM {

/// What one transition hands to the state on its other side: the state left or about to be entered, and a payload.
template <class T>
struct FSMParam {
    FSMParam(T state, std::any payload) : otherState(state), param(std::move(payload)) {}

    /// The payload as a K; an empty payload gives an empty K. A payload of another type throws std::bad_any_cast.
    template <class K>
    K GetParam() const {
        if (!param.has_value()) return K{};
        return std::any_cast<K>(param);
    }

    T otherState;
    std::any param;
};

template <class T>
class IFSMCtrl {
public:
    virtual ~IFSMCtrl() = default;
    virtual void Tick(float deltaTime) = 0;
    virtual void Goto(T nextStateType, std::any enterParam, bool allowSameState) = 0;
};

template <class T>
class IFSMState {
public:
    virtual ~IFSMState() = default;
    virtual T StateType() const = 0;
    virtual void _Enter(const FSMParam<T>& enterParam) = 0;
    virtual void _Tick(float delta) = 0;
    virtual void _Leave(const FSMParam<T>& leaveParam) = 0;
};

}  // namespace PELQ::FSM
