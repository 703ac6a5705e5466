#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

#include "host/base/Owner.h"

namespace GameCore::Scripts::Utilities::StateMachines {

class IState {
public:
    virtual ~IState() = default;

    virtual void Enter() = 0;
    /// Runs once a tick, before the transitions are tested.
    virtual void Update() = 0;
    virtual void Exit() = 0;
};

struct Transition {
    IState* State;
    std::function<bool()> Condition;
};

/// Switches between states when polled conditions hold. It does not own the states.
class StateMachine : public Host::Owner {
public:
    /// Null until the first SetState.
    IState* CurrentState() const { return _currentState; }
    /// A plain write: neither state hears of it, and the transitions stay those of the state before.
    void SetCurrentState(IState* state) { _currentState = state; }

    /// Transitions are filed by the class of `from`, so two states of one class share them.
    void AddTransition(const IState& from, IState& to, std::function<bool()> condition);
    /// Tested in every state, before that state's own.
    void AddGlobalTransition(IState& to, std::function<bool()> condition);

    /// Does nothing for the current state.
    void SetState(IState& newState);
    void UpdateState();
    /// Takes the first transition whose condition holds.
    void UpdateTransitionState();

private:
    using Transitions = std::vector<Transition>;

    /// The transitions of a state whose class has none.
    static const Transitions s_emptyTransitions;

    IState* _currentState = nullptr;
    std::map<std::type_index, Transitions> _transitionByStateType;
    Transitions _globalTransition;
    const Transitions* _currentTransitions = &s_emptyTransitions;
};

} // namespace GameCore::Scripts::Utilities::StateMachines
