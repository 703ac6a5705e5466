#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Game::Player {
class Creature;
}

namespace Karvel::Scripts::Game::World {

/// Wins the level when the creature walks in, and leads it on to rest. A ninja that walks in dies, and lets it out.
class LevelEndTrigger final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IGameMediator& gameMediator) { _gameMediator = &gameMediator; }

private:
    void OnTriggerEnter(Host::Collider& other) override;

    void WalkToEndPoint(Player::Creature& creature);

    Host::Ref<Host::Transform> _endPoint;
    IGameMediator* _gameMediator = nullptr;
    bool _canTrigger = true;
    Host::Tween _moveTween;
};

} // namespace Karvel::Scripts::Game::World
