#pragma once

#include "core/pool/IPool.h"
#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "world/projectiles/IProjectilesFactory.h"

namespace Host {
class RigidBody;
} // namespace Host

namespace Karvel::Scripts::Game::World {

class ISfxPlayer;

/// Flies straight through where its target stood, hurts the health that it hits, and goes back to the pool.
class Bullet final : public Host::Component, public IProjectile, public IPoolable {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IPool& pool, ISfxPlayer& sfxPlayer);

    /// A pooled object cannot be injected with a service of the scene, so its factory hands this one over.
    void Initialize(IVfxParticlesSpawner& vfxParticlesSpawner) { _vfxParticlesSpawner = &vfxParticlesSpawner; }

    void Launch(const Host::Vec3& targetPosition) override;

private:
    void OnContactEnter(const Host::Contact& contact) override;

    /// The object is null when the bullet has hit nothing.
    void Burst(const Host::Object* hit);
    void PlayEffect(const Host::Template<ParticleVfx>& effect) const;

    float _speed = 8;
    float _damage = 5;
    float _range = 30;
    Host::Template<ParticleVfx> _flashVfxPrefab;
    Host::Template<ParticleVfx> _impactVfxPrefab;
    Host::Ref<Host::RigidBody> _rigidbody;
    IVfxParticlesSpawner* _vfxParticlesSpawner = nullptr;
    ISfxPlayer* _sfxPlayer = nullptr;
    IPool* _pool = nullptr;
    Host::Tween _moveTween;
};

} // namespace Karvel::Scripts::Game::World
