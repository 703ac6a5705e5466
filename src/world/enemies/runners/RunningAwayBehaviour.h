#pragma once

#include "host/Host.h"

namespace Host {
class NavMeshAgent;
} // namespace Host

namespace Karvel::Scripts::Game::Player {
class Creature;
} // namespace Karvel::Scripts::Game::Player

namespace Karvel::Scripts::Game::World {

/// Keeps sending its agent to points that lie away from the creature.
class RunningAwayBehaviour final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    Player::Creature* GetCreature() const { return _creature.Get(); }
    void SetCreature(Player::Creature& creature);

private:
    void OnEnable() override;
    void OnUpdate() override;

    Host::Ref<Host::NavMeshAgent> _navMeshAgent;
    float _lookAheadDistance = 4;
    Host::Ref<Player::Creature> _creature;
};

} // namespace Karvel::Scripts::Game::World
