#pragma once

#include "core/states/StateMachine.h"
#include "flow/LevelServices.h"

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

/// A state of one level's machine. It lives for one load of the scene, and so do its handlers.
class LevelState : public GameCore::Scripts::Utilities::StateMachines::IState, public Host::Owner {
public:
    explicit LevelState(LevelServices& level) : _level(level) {}

    void Update() override {}

protected:
    LevelServices& _level;
};

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
