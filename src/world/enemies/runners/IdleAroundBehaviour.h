#pragma once

#include "host/Host.h"

namespace Host {
class NavMeshAgent;
} // namespace Host

namespace Karvel::Scripts::Game::World {

/// Now and then sends its agent to a random point nearby.
class IdleAroundBehaviour final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Host::Ref<Host::NavMeshAgent> _navMeshAgent;
    Host::Vec2 _minMaxIdleRadius{3, 8};
    Host::Vec2 _minMaxDelayBetweenWalks{1, 5};
    float _lastSetTime = 0;
    float _currentSetTimeInterval = 0;
};

} // namespace Karvel::Scripts::Game::World
