#pragma once

#include "host/Host.h"
#include "world/projectiles/IProjectilesFactory.h"

namespace GameCore::Scripts::Utilities {
class IPool;
class IVfxParticlesSpawner;
} // namespace GameCore::Scripts::Utilities

namespace Karvel::Scripts::Game::World {

class Bullet;

/// Takes bullets from the pool and gives them the scene's effect spawner.
class ProjectileFactory final : public Host::Component, public IProjectilesFactory {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(GameCore::Scripts::Utilities::IPool& pool,
                   GameCore::Scripts::Utilities::IVfxParticlesSpawner& vfxParticlesSpawner);

    IProjectile& CreateBullet(const Host::Vec3& startPosition) override;
    IProjectile& CreateBossBullet(const Host::Vec3& startPosition) override;

private:
    Bullet& Create(const Host::Template<Bullet>& prefab, const Host::Vec3& startPosition);

    Host::Template<Bullet> _bulletPrefab;
    Host::Template<Bullet> _bossBulletPrefab;
    GameCore::Scripts::Utilities::IPool* _pool = nullptr;
    GameCore::Scripts::Utilities::IVfxParticlesSpawner* _vfxParticlesSpawner = nullptr;
};

} // namespace Karvel::Scripts::Game::World
