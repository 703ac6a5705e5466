/*
 * Supplies the base shooter's Shoot: it creates a bullet at the start point and launches it at the
 * target's current position.
 */
#include "world/enemies/shooters/Gunner.h"

#include "world/projectiles/IProjectilesFactory.h"

namespace Karvel::Scripts::Game::World {

void Gunner::Describe(Host::Fields& fields) {
    Shooter::Describe(fields);
    fields.Required("bulletStartPoint", _bulletStartPoint);
}

void Gunner::Shoot() {
    // Needs a held target, because TargetPosition reads it unchecked.
    _projectilesFactory->CreateBullet(_bulletStartPoint->Position()).Launch(TargetPosition());
}

} // namespace Karvel::Scripts::Game::World
