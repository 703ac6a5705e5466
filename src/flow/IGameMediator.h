#pragma once

#include "host/events/Event.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Game::Player {
class Creature;
}

namespace Karvel::Scripts::Game::World {
class FinishDoor;
}

namespace Karvel::Scripts::Infrastructure::Gameplay {

/// The event hub of one level, where its objects, the creature and the flow meet without knowing one another.
/// Nothing is replayed to a late listener.
class IGameMediator {
public:
    virtual ~IGameMediator() = default;

    Host::Event<> OnLevelEndReached;
    Host::Event<> OnTryEnterFinishLockedDoor;
    /// These two come once a level, in either order.
    Host::Event<Game::Player::Creature&> OnCreatureSpawned;
    Host::Event<Game::World::FinishDoor&> OnFinishDoorSpawned;
    Host::Event<> OnCreatureDied;
    Host::Event<> OnReviveRequested;
    Host::Event<> OnGameStarted;

    virtual void LevelEndReached() = 0;
    virtual void TryEnterFinishLockedDoor() = 0;
    virtual void CreatureSpawned(Game::Player::Creature& creature) = 0;
    virtual void FinishDoorSpawned(Game::World::FinishDoor& finishDoor) = 0;
    virtual void CreatureDied() = 0;
    virtual void ReviveRequested() = 0;
    virtual void GameStarted() = 0;
};

} // namespace Karvel::Scripts::Infrastructure::Gameplay
