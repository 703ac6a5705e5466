#pragma once

#include <memory>

#include "core/states/SelfRunningStateMachine.h"
#include "flow/FlowState.h"
#include "flow/StateFactory.h"
#include "flow/states/InitializeState.h"
#include "flow/states/LevelEndState.h"
#include "flow/states/MainMenuState.h"
#include "flow/states/PlayingState.h"

namespace Karvel::Scripts::Infrastructure::Gameplay {

/// The road of one level: initialise, main menu, gameplay, then won or lost. The two flows differ in their states.
class LevelStateMachine : public GameCore::Scripts::Utilities::StateMachines::SelfRunningStateMachine {
public:
    void Initialize() { SetState(*_states.initialize); }

    FlowState GetFlowState() const;

protected:
    struct LevelStates {
        std::unique_ptr<States::InitializeState> initialize;
        std::unique_ptr<States::MainMenuState> mainMenu;
        std::unique_ptr<States::PlayingState> gameplay;
        std::unique_ptr<States::LevelEndState> won;
        std::unique_ptr<States::LevelEndState> lost;
    };

    template <class... FiveStates>
    static LevelStates Create(Factories::States::IStateFactory& stateFactory) {
        return {stateFactory.GetState<FiveStates>()...};
    } // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): each state is owned by its unique_ptr member

    LevelStateMachine(ICoroutineRunner& coroutineRunner, LevelStates states);

private:
    LevelStates _states;
};

/// The live flow.
class GameplayStateMachine final : public LevelStateMachine {
public:
    GameplayStateMachine(ICoroutineRunner& coroutineRunner, Factories::States::IStateFactory& stateFactory);
};

} // namespace Karvel::Scripts::Infrastructure::Gameplay
