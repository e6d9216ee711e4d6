#pragma once

#include <any>
#include <memory>

#include "app/fsm/FSMBaseCtrl.h"
#include "app/fsm/FSMBaseState.h"
#include "app/fsm/OCDictionary.h"

namespace PELQ::FSM {

template <class T>
class FSMMachine;

/// The enter data of the self-choosing machine: a bag that the caller and the states share.
using EnterData = std::shared_ptr<OCDictionary>;

/// A state of the self-choosing machine: on every tick it names its successor and may fill that successor's enter data.
template <class T>
class FSMtate : public FSMBaseState<T, FSMMachine<T>> {
public:
    using FSMBaseState<T, FSMMachine<T>>::FSMBaseState;

    /// The state to be in from this tick on; its own type means stay. `nextStateEnterData` may be filled or replaced.
    virtual T GetNextStateType(EnterData& /*nextStateEnterData*/) { return this->StateType(); }

    float runningTime() const { return this->_runningTime; }

protected:
    void Enter(const FSMParam<T>& p) final {
        const EnterData* data = std::any_cast<EnterData>(&p.param);
        AEnter(p.otherState, data ? *data : nullptr);
    }
    void Leave(const FSMParam<T>& p) final { ALeave(p.otherState); }

    virtual void AEnter(T /*beforeState*/, EnterData /*param*/) {}
    virtual void ALeave(T /*nextState*/) {}
};

/// A state machine in which the current state chooses the next one on every tick. A direct `Goto` tells the entered
/// state, through its enter data, whether any state was current before.
template <class T>
class FSMMachine : public FSMBaseCtrl<T, FSMtate<T>> {
    using Base = FSMBaseCtrl<T, FSMtate<T>>;

public:
    static constexpr const char* Key_BeforeStateNAN = "FSM_CUS_KEY_BSNAN";

    void SetDefaultState(T state, EnterData enterData = nullptr) {
        defaultState_ = state;
        hadDefaultState_ = true;
        defaultStateEnterData_ = std::move(enterData);
    }

    void Tick(float deltaTime) override {
        if (!this->currState) {
            if (!hadDefaultState_) return;
            this->currState = &(*this)[defaultState_];
            this->currState->_Enter(FSMParam<T>(defaultState_, defaultStateEnterData_));
            return;
        }
        auto data = std::make_shared<OCDictionary>();
        const T next = this->currState->GetNextStateType(data);
        if (next != this->currState->StateType()) {
            const T previous = this->currState->StateType();
            this->currState->_Leave(FSMParam<T>(next, {}));
            this->currState = &(*this)[next];
            this->currState->_Enter(FSMParam<T>(previous, data));
        }
        this->currState->_Tick(deltaTime);
    }

    /// `enterParam` may be an `EnterData`, which the entered state then receives itself, flag included.
    void Goto(T nextStateType, std::any enterParam, bool allowSameState) override {
        EnterData* given = std::any_cast<EnterData>(&enterParam);
        EnterData data = given && *given ? *given : std::make_shared<OCDictionary>();
        T previous{};
        if (this->currState) {
            if (!allowSameState && this->currState->StateType() == nextStateType) return;
            previous = this->currState->StateType();
            this->currState->_Leave(FSMParam<T>(nextStateType, {}));
            data->Insert(Key_BeforeStateNAN, false);
        } else {
            data->Insert(Key_BeforeStateNAN, true);
        }
        const auto found = this->statePool.find(nextStateType);
        if (found == this->statePool.end()) return;
        this->currState = found->second.get();
        this->currState->_Enter(FSMParam<T>(previous, data));
    }

private:
    bool hadDefaultState_ = false;
    T defaultState_{};
    EnterData defaultStateEnterData_;
};

}  // namespace PELQ::FSM
