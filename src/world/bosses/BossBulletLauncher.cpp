/*
 * Creates one bullet per authored point on each launch, all starting at the launcher; the points'
 * positions are read at that moment, so the fan follows their movement.
 */
#include "world/bosses/BossBulletLauncher.h"

#include "world/projectiles/IProjectilesFactory.h"

namespace Karvel::Scripts::Game::World {

void BossBulletLauncher::Describe(Host::Fields& fields) {
    fields.Required("bulletTargets", _bulletTargets);
}

void BossBulletLauncher::Launch(const Host::Vec3& /*targetPosition*/) {
    for (const auto& target : _bulletTargets) {
        _projectilesFactory->CreateBossBullet(GetTransform().Position()).Launch(target->Position());
    }
}

} // namespace Karvel::Scripts::Game::World
