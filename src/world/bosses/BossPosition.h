#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {

/// One of a boss's places in its arena, with the points that it looks at in turn from there.
class BossPosition final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    Host::Transform& PositionPoint() const { return *_positionPoint; }
    /// Never empty.
    const std::vector<Host::Ref<Host::Transform>>& PatrolPoints() const { return _patrolPoints; }

private:
    Host::Ref<Host::Transform> _positionPoint;
    std::vector<Host::Ref<Host::Transform>> _patrolPoints;
};

} // namespace Karvel::Scripts::Game::World
