#pragma once

#include "host/Host.h"

namespace Host {
class NavMeshAgent;
} // namespace Host

namespace Karvel::Scripts::Game::World {

class Attackable;
class BossPosition;

/// Turns a boss from look point to look point, and walks it on to its next position. It can be attacked again once
/// it has arrived.
class RotateInPlaceBehaviour final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    /// At the last position the boss stays.
    void MoveToNextPositionPoint();

private:
    void OnUpdate() override;

    float _rotationSpeed = 5;
    Host::Ref<Host::NavMeshAgent> _navMeshAgent;
    Host::Ref<Attackable> _attackable;
    std::vector<Host::Ref<BossPosition>> _bossPositions;
    std::size_t _currentPositionIndex = 0;
    std::size_t _currentLookIndex = 0;
    bool _destinationReached = true;
};

} // namespace Karvel::Scripts::Game::World
