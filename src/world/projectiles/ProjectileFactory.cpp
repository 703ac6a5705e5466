/*
 * Makes bullets ready to fire from two prefabs. The public methods differ only in the prefab that
 * they pass to Create, which borrows the bullet, hands it the effect spawner and switches it on.
 * The bullet stays where it is until the caller launches it.
 */
#include "world/projectiles/ProjectileFactory.h"

#include "core/pool/IPool.h"
#include "world/projectiles/Bullet.h"

namespace Karvel::Scripts::Game::World {

void ProjectileFactory::Describe(Host::Fields& fields) {
    fields.Required("bulletPrefab", _bulletPrefab);
    fields.Required("bossBulletPrefab", _bossBulletPrefab);
}

void ProjectileFactory::Construct(IPool& pool, IVfxParticlesSpawner& vfxParticlesSpawner) {
    _pool = &pool;
    _vfxParticlesSpawner = &vfxParticlesSpawner;
}

IProjectile& ProjectileFactory::CreateBullet(const Host::Vec3& startPosition) {
    return Create(_bulletPrefab, startPosition);
}

IProjectile& ProjectileFactory::CreateBossBullet(const Host::Vec3& startPosition) {
    return Create(_bossBulletPrefab, startPosition);
}

Bullet& ProjectileFactory::Create(const Host::Template<Bullet>& prefab, const Host::Vec3& startPosition) {
    Bullet& bullet = _pool->GetComponent(prefab, startPosition, Host::Identity, GetTransform());
    // Comes before the activation, so that an active bullet already has the spawner that its flash
    // and impact effects need.
    bullet.Initialize(*_vfxParticlesSpawner);
    bullet.GetObject().SetActive(true);
    return bullet;
}

} // namespace Karvel::Scripts::Game::World
