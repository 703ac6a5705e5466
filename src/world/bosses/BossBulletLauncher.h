#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {

class IProjectilesFactory;

/// A boss's gun. It fires a fan of bullets at points that turn with the boss, not at the target itself.
class BossBulletLauncher final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IProjectilesFactory& projectilesFactory) { _projectilesFactory = &projectilesFactory; }

    /// The target's position is not aimed at: the bullets fly to the launcher's own points.
    void Launch(const Host::Vec3& targetPosition);

private:
    std::vector<Host::Ref<Host::Transform>> _bulletTargets;
    IProjectilesFactory* _projectilesFactory = nullptr;
};

} // namespace Karvel::Scripts::Game::World
