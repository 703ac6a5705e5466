#pragma once

#include "flow/LevelStateMachine.h"

namespace Karvel::Scripts::Infrastructure::Gameplay {

/// A gameplay scene's entry point: it runs whichever machine the scene binds, for as long as the scene lives.
class GameplayBootstrapper : public Host::Component {
public:
    void Construct(LevelStateMachine& gameplayStateMachine) { _gameplayStateMachine = &gameplayStateMachine; }

private:
    void OnCreate() override { _gameplayStateMachine->Initialize(); }
    void OnStart() override { _gameplayStateMachine->Run(); }
    void OnDestroy() override { _gameplayStateMachine->Stop(); }

    LevelStateMachine* _gameplayStateMachine = nullptr;
};

} // namespace Karvel::Scripts::Infrastructure::Gameplay
