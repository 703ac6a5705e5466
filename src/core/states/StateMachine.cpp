/*
 * Runs the current state and polls conditions to leave it: UpdateTransitionState picks a target
 * and SetState carries out the change.
 */
#include "core/states/StateMachine.h"

#include <algorithm>

namespace GameCore::Scripts::Utilities::StateMachines {

namespace {

IState* FirstTarget(const std::vector<Transition>& transitions) {
    // Conditions are called in the order they were added, and those after the first true one are
    // not called.
    const auto taken = std::ranges::find_if(transitions, [](const Transition& each) { return each.Condition(); });
    return taken != transitions.end() ? taken->State : nullptr;
}

} // namespace

const StateMachine::Transitions StateMachine::s_emptyTransitions;

void StateMachine::AddTransition(const IState& from, IState& to, std::function<bool()> condition) {
    _transitionByStateType[typeid(from)].push_back({&to, std::move(condition)});
}

void StateMachine::AddGlobalTransition(IState& to, std::function<bool()> condition) {
    _globalTransition.push_back({&to, std::move(condition)});
}

void StateMachine::SetState(IState& newState) {
    if (&newState == _currentState) {
        return;
    }
    if (_currentState) {
        _currentState->Exit();
    }
    // The new state and its transitions are in place before Enter runs, so an Enter that calls
    // SetState leaves from the new state.
    SetCurrentState(&newState);
    const auto filed = _transitionByStateType.find(typeid(newState));
    // Map entries stay put on insertion, so the pointer remains valid when other classes are filed
    // later.
    _currentTransitions = filed != _transitionByStateType.end() ? &filed->second : &s_emptyTransitions;
    newState.Enter();
}

void StateMachine::UpdateState() {
    if (_currentState) {
        _currentState->Update();
    }
}

void StateMachine::UpdateTransitionState() {
    IState* target = FirstTarget(_globalTransition);
    if (!target) {
        // Reached only when no global condition holds, so a global transition takes precedence
        // even if its target is already current.
        target = FirstTarget(*_currentTransitions);
    }
    if (target) {
        SetState(*target);
    }
}

} // namespace GameCore::Scripts::Utilities::StateMachines
