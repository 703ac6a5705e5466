#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class AudioSource;
}

namespace Karvel::Scripts::Game::Player {
class Creature;
}

namespace Karvel::Scripts::Game::World {

/// Ground that shrinks along z towards its origin once play begins, the faster the further the creature is ahead of
/// its edge. Speeds are shares of its whole length a second.
class ShrinkingGround final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IGameMediator& gameMediator, Player::Creature& creature);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void OnGameStarted();
    float ShrinkSpeed() const;

    float _minShrinkSpeed = 0.025f;
    float _maxShrinkSpeed = 0.1f;
    /// The retreating edge.
    Host::Ref<Host::Transform> _endPoint;
    Host::Ref<Host::AudioSource> _audioSource;
    IGameMediator* _gameMediator = nullptr;
    Player::Creature* _creature = nullptr;
};

} // namespace Karvel::Scripts::Game::World
