#pragma once

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "app/fsm/FSMParam.h"

namespace PELQ::FSM {

/// A finite state machine over the enumeration T whose states are objects of class S. It owns one state a value,
/// enters a default state on its first tick, and changes state on request with a payload for the entered state.
template <class T, class S>
class FSMBaseCtrl : public IFSMCtrl<T> {
public:
    FSMBaseCtrl() = default;
    FSMBaseCtrl(const FSMBaseCtrl&) = delete;
    FSMBaseCtrl& operator=(const FSMBaseCtrl&) = delete;

    bool Running() const { return currState != nullptr; }
    T CurrStateType() const { return currState ? currState->StateType() : T{}; }
    bool CurrentStateIs(T state) const { return currState && currState->StateType() == state; }

    /// A later state of the same type replaces the earlier one. A replaced state is kept until the controller goes,
    /// since it may still be current or running a hook.
    S& AddState(std::unique_ptr<S> newState) {
        S& added = *newState;
        auto& slot = statePool[newState->StateType()];
        if (slot) retired_.push_back(std::move(slot));
        slot = std::move(newState);
        return added;
    }
    template <class State, class... Args>
    State& AddState(Args&&... args) {
        auto state = std::make_unique<State>(std::forward<Args>(args)...);
        State& added = *state;
        AddState(std::unique_ptr<S>(std::move(state)));
        return added;
    }

    void SetDefaultState(T state) {
        defaultState = state;
        hadDefaultState = true;
    }

    /// Throws std::out_of_range for a type that was never added.
    S& operator[](T stateType) const {
        const auto found = statePool.find(stateType);
        if (found == statePool.end()) throw std::out_of_range("no state of this type in the machine");
        return *found->second;
    }
    /// Throws std::bad_cast when the state is not a V.
    template <class V>
    V& GetState(T stateType) const {
        return dynamic_cast<V&>((*this)[stateType]);
    }

    void Tick(float deltaTime) override {
        if (!currState) {
            if (!hadDefaultState) return;
            currState = &(*this)[defaultState];
            currState->_Enter(FSMParam<T>(T{}, {}));
            if (!currState) return;
        }
        currState->_Tick(deltaTime);
    }

    /// A type outside the pool leaves the left state current, and enters nothing.
    void Goto(T nextStateType, std::any enterParam, bool allowSameState) override {
        T previous{};
        if (currState) {
            if (!allowSameState && currState->StateType() == nextStateType) return;
            previous = currState->StateType();
            currState->_Leave(FSMParam<T>(nextStateType, {}));
        }
        const auto found = statePool.find(nextStateType);
        if (found == statePool.end()) return;
        currState = found->second.get();
        currState->_Enter(FSMParam<T>(previous, std::move(enterParam)));
    }

protected:
    std::map<T, std::unique_ptr<S>> statePool;
    S* currState = nullptr;
    bool hadDefaultState = false;
    T defaultState{};

private:
    std::vector<std::unique_ptr<S>> retired_;
};

}  // namespace PELQ::FSM
