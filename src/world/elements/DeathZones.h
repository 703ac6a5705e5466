#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Game::Player {
class Creature;
}

namespace Karvel::Scripts::Game::World {

/// The air beyond an edge: it kills the creature and drops it out of the picture.
class CreatureCliffTrigger final : public Host::Component {
public:
    void Construct(IGameMediator& gameMediator) { _gameMediator = &gameMediator; }

private:
    void OnTriggerEnter(Host::Collider& other) override;

    bool _didCatchCreature = false;
    IGameMediator* _gameMediator = nullptr;
};

/// Reports the creature's death whatever enters, so it belongs on a layer that only the creature meets.
class PlayerFallDeathZone final : public Host::Component {
public:
    void Construct(IGameMediator& gameMediator, Player::Creature& creature);

private:
    void OnTriggerEnter(Host::Collider& other) override;

    IGameMediator* _gameMediator = nullptr;
    Player::Creature* _creature = nullptr;
};

/// Turns every enemy that enters, but a boss, into a ragdoll.
class KillEnemyTrigger final : public Host::Component {
private:
    void OnTriggerEnter(Host::Collider& other) override;
};

/// Swallows whatever has fallen out of the level.
class WorldBottom final : public Host::Component {
private:
    void OnTriggerEnter(Host::Collider& other) override;
};

} // namespace Karvel::Scripts::Game::World
