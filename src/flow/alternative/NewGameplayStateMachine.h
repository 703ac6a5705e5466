/*
 * Gives the alternative flow its own machine type, whose constructor fills the shared level
 * machine with that flow's states, and a bootstrapper whose Construct accepts just that type
 * before passing it to the shared one.
 */
#pragma once

#include "flow/GameplayBootstrapper.h"

namespace Karvel::Scripts::NewGame::NewInfrastructure {

/// The alternative flow.
class NewGameplayStateMachine final : public Infrastructure::Gameplay::LevelStateMachine {
public:
    NewGameplayStateMachine(ICoroutineRunner& coroutineRunner, Factories::States::IStateFactory& stateFactory);
};

/// The alternative scene's entry point.
class NewGameplayBootstrapper final : public Infrastructure::Gameplay::GameplayBootstrapper {
public:
    void Construct(NewGameplayStateMachine& stateMachine) { GameplayBootstrapper::Construct(stateMachine); }
};

} // namespace Karvel::Scripts::NewGame::NewInfrastructure
