#pragma once

#include "world/enemies/shooters/Shooter.h"

namespace Karvel::Scripts::Game::World {

class IProjectilesFactory;

/// A shooter that fires single bullets from a muzzle, straight at its target.
class Gunner : public Shooter {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IProjectilesFactory& projectilesFactory) { _projectilesFactory = &projectilesFactory; }

    void Shoot() override;

private:
    Host::Ref<Host::Transform> _bulletStartPoint;
    IProjectilesFactory* _projectilesFactory = nullptr;
};

} // namespace Karvel::Scripts::Game::World
