/*
 * Wires five states into the course of one level and tells outsiders where it stands. Conditions
 * asked of the current state drive the moves, and won and lost have no way out: the next level
 * needs a new scene.
 */
#include "flow/LevelStateMachine.h"

#include "flow/states/GameplayState.h"
#include "flow/states/LoseState.h"
#include "flow/states/WonState.h"

namespace Karvel::Scripts::Infrastructure::Gameplay {

using namespace States;

// The conditions capture this object and read its states, so it must stay at its address while
// they are in use.
LevelStateMachine::LevelStateMachine(ICoroutineRunner& coroutineRunner, LevelStates states)
    : SelfRunningStateMachine(coroutineRunner), _states(std::move(states)) {
    AddTransition(*_states.initialize, *_states.mainMenu, [this] { return _states.initialize->Finished(); });
    AddTransition(*_states.mainMenu, *_states.gameplay, [this] { return _states.mainMenu->PlayRequired(); });
    AddTransition(*_states.gameplay, *_states.won, [this] { return _states.gameplay->GameWon(); });
    AddTransition(*_states.gameplay, *_states.lost, [this] { return _states.gameplay->GameLost(); });
}

FlowState LevelStateMachine::GetFlowState() const {
    if (CurrentState() == _states.mainMenu.get()) {
        return FlowState::MainMenu;
    }
    if (CurrentState() == _states.gameplay.get()) {
        return FlowState::Gameplay;
    }
    if (CurrentState() == _states.won.get()) {
        return FlowState::Won;
    }
    // Whatever matched none of the states above reads as Initialize.
    return CurrentState() == _states.lost.get() ? FlowState::Lost : FlowState::Initialize;
}

// The order of the types must follow the members of LevelStates, which Create fills by position.
// Swapping WonState and LoseState would still compile, as both slots hold a LevelEndState.
GameplayStateMachine::GameplayStateMachine(ICoroutineRunner& coroutineRunner,
                                           Factories::States::IStateFactory& stateFactory)
    : LevelStateMachine(coroutineRunner,
                        Create<InitializeState, MainMenuState, GameplayState, WonState, LoseState>(stateFactory)) {}

} // namespace Karvel::Scripts::Infrastructure::Gameplay
