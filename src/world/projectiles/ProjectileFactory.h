/*
 * Declares the component behind the projectile interface. Construct has to run before either
 * public Create method, since both services start as null and are dereferenced unchecked.
 */
#pragma once

#include "core/CoreFwd.h"
#include "host/Host.h"
#include "world/projectiles/IProjectilesFactory.h"

namespace Karvel::Scripts::Game::World {

class Bullet;

/// Takes bullets from the pool and gives them the scene's effect spawner.
class ProjectileFactory final : public Host::Component, public IProjectilesFactory {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IPool& pool, IVfxParticlesSpawner& vfxParticlesSpawner);

    IProjectile& CreateBullet(const Host::Vec3& startPosition) override;
    IProjectile& CreateBossBullet(const Host::Vec3& startPosition) override;

private:
    // Returns the concrete type, which the callers turn into an IProjectile. That needs the full
    // Bullet class, so their bodies stay in the source file.
    Bullet& Create(const Host::Template<Bullet>& prefab, const Host::Vec3& startPosition);

    Host::Template<Bullet> _bulletPrefab;
    Host::Template<Bullet> _bossBulletPrefab;
    IPool* _pool = nullptr;
    IVfxParticlesSpawner* _vfxParticlesSpawner = nullptr;
};

} // namespace Karvel::Scripts::Game::World
