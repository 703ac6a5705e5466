/*
 * Moves a pooled bullet along a straight line until it touches something or its range is used up.
 * Launch starts a tween in the physics phase, and both endings meet in Burst, which stops the
 * tween, plays the impact effect, deals the damage and returns the bullet to the pool. Construct
 * and Initialize have to run before Launch, which uses the sound player and the effect spawner.
 */
#include "world/projectiles/Bullet.h"

#include "core/pool/IVfxParticlesSpawner.h"
#include "core/pool/ParticleVfx.h"
#include "creature/health/IHealth.h"
#include "host/physics/Collider.h"
#include "host/physics/Contact.h"
#include "host/physics/RigidBody.h"
#include "host/tweens/Tweens.h"
#include "world/audio/ISfxPlayer.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float ShotVolume = 0.6f;

} // namespace

void Bullet::Describe(Host::Fields& fields) {
    fields.Optional("speed", _speed);
    fields.Optional("damage", _damage);
    fields.Optional("range", _range);
    fields.Required("flashVfxPrefab", _flashVfxPrefab);
    fields.Required("impactVfxPrefab", _impactVfxPrefab);
    fields.Required("rigidbody", _rigidbody);
}

void Bullet::Construct(IPool& pool, ISfxPlayer& sfxPlayer) {
    _pool = &pool;
    _sfxPlayer = &sfxPlayer;
}

void Bullet::Launch(const Host::Vec3& targetPosition) {
    _sfxPlayer->Play(AudioClipType::GunShot, ShotVolume);

    const Host::Vec3 start = GetTransform().Position();
    // The target gives only the direction, the range gives the length. With the default range of
    // 30 and speed of 8, a target 5 units away still means a flight of 30 units, which takes 3.75
    // seconds.
    const Host::Vec3 destination = start + Host::Normalized(targetPosition - start) * _range;
    GetTransform().LookAt(destination);
    PlayEffect(_flashVfxPrefab);

    const float flightTime = Host::Distance(start, destination) / _speed;
    _moveTween.Replace(Host::Tweens::To(this, *_rigidbody, &Host::RigidBody::Position, &Host::RigidBody::MovePosition,
                                        destination, flightTime)
                           .SetPhase(Host::TweenPhase::Physics)
                           .OnComplete([this] { Burst(nullptr); }));
}

void Bullet::OnContactEnter(const Host::Contact& contact) {
    Burst(&contact.other.GetObject());
}

void Bullet::Burst(const Host::Object* hit) {
    // Stops the flight first, so that the tween does not go on moving a bullet that is back in the
    // pool.
    _moveTween.Kill();
    PlayEffect(_impactVfxPrefab);
    // A null hit skips the lookup, so a bullet that runs out of range plays its impact but hurts
    // nobody.
    if (auto* health = hit ? hit->Find<Player::IHealth>() : nullptr) {
        health->TakeDamage(_damage);
    }
    _pool->ReturnComponent(*this);
}

void Bullet::PlayEffect(const Host::Template<ParticleVfx>& effect) const {
    _vfxParticlesSpawner->SpawnParticleVfx(effect, GetTransform().Position()).Play();
}

} // namespace Karvel::Scripts::Game::World
