#include "flow/alternative/NewGameplayStateMachine.h"

#include "flow/alternative/NewGameplayState.h"
#include "flow/alternative/NewLevelEndStates.h"

namespace Karvel::Scripts::NewGame::NewInfrastructure {

namespace States {

// Up to the start of play the two flows are the same.
using NewInitializeState = Infrastructure::Gameplay::States::InitializeState;
using NewMainMenuState = Infrastructure::Gameplay::States::MainMenuState;

} // namespace States

using namespace States;

NewGameplayStateMachine::NewGameplayStateMachine(ICoroutineRunner& coroutineRunner,
                                                 Factories::States::IStateFactory& stateFactory)
    : LevelStateMachine(
          coroutineRunner,
          Create<NewInitializeState, NewMainMenuState, NewGameplayState, NewWonState, NewLoseState>(stateFactory)) {}

} // namespace Karvel::Scripts::NewGame::NewInfrastructure
