/*
 * Carries out a ninja's strike in two stages. A collider entering the trigger starts WindUp,
 * provided the ninja is active and nothing blocks the way. This slows the ninja, locks its heading
 * and sets a timer, at whose end LandBlow gives back full speed, throws the victim and drops
 * coins.
 */
#include "world/ninjas/NinjaAttackBehaviour.h"

#include "creature/camera/FollowingCamera.h"
#include "host/animation/Animator.h"
#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "host/physics/RigidBody.h"
#include "host/platform/Haptics.h"
#include "host/tweens/Tweens.h"
#include "services/runtime/IHapticsService.h"
#include "world/enemies/IAttackable.h"
#include "world/ninjas/NinjaMovement.h"
#include "world/pickups/Coin.h"
#include "world/pickups/ICollectiblesFactory.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr int AttackTrigger = Host::Animator::Id("Attack");
constexpr float RayHeight = 1;
constexpr float RayLength = 5;
constexpr float WindUpSpeedMultiplier = 0.25f;
constexpr float WindUpFieldOfView = 46;
constexpr float ZoomOutDuration = 0.75f;
constexpr float BlowForce = 1000;

} // namespace

void NinjaAttackBehaviour::Describe(Host::Fields& fields) {
    fields.Required("ninjaMovement", _ninjaMovement);
    fields.Required("animator", _animator);
    fields.Optional("attackDelay", _attackDelay);
    fields.Required("attackTrigger", _attackTrigger);
    fields.Required("hitMask", _hitMask);
    fields.Optional("minMaxCoinsToSpawn", _minMaxCoinsToSpawn);
}

void NinjaAttackBehaviour::Construct(Player::FollowingCamera& followingCamera, IHapticsService& hapticsService,
                                     ICollectiblesFactory& collectiblesFactory) {
    _followingCamera = &followingCamera;
    _hapticsService = &hapticsService;
    _collectiblesFactory = &collectiblesFactory;
}

void NinjaAttackBehaviour::OnTriggerEnter(Host::Collider& other) {
    auto* attackable = other.GetObject().Find<IAttackable>();
    if (_isActive && attackable && !attackable->IsBoss() && IsInLineOfStrike(*attackable)) {
        WindUp(*attackable);
    }
}

// Casts a ray from 1 above the ninja's position towards the enemy. The first thing hit must be
// that same enemy, so a wall or another enemy in between prevents the strike, as does a distance
// over 5.
bool NinjaAttackBehaviour::IsInLineOfStrike(const IAttackable& attackable) const {
    const Host::Vec3 origin = GetTransform().Position() + Host::Up * RayHeight;
    const auto hit = Host::Physics::Raycast(origin, attackable.GetTransform().Position() - origin, RayLength, _hitMask);
    return hit && hit->collider->GetObject().Find<IAttackable>() == &attackable;
}

void NinjaAttackBehaviour::WindUp(IAttackable& attackable) {
    // Off until LandBlow, so that no second wind-up replaces the timer of a blow still pending.
    _attackTrigger->SetEnabled(false);
    _animator->SetTrigger(AttackTrigger);
    attackable.PrepareForAttack(IAttackable::NoAnimation);
    // At the default speed of 7 the ninja creeps on at 1.75.
    _ninjaMovement->SetSpeedMultiplier(WindUpSpeedMultiplier);
    _ninjaMovement->SetRotationMultiplier(0);
    // The zoom takes as long as the delay, so it is complete when the blow lands.
    _followingCamera->ZoomIn(WindUpFieldOfView, _attackDelay, Host::Ease::Linear);
    _delayTween.Replace(
        Host::Tweens::After(this, _attackDelay, [this, victim = Host::Ref(&attackable)] { LandBlow(*victim); }));
}

void NinjaAttackBehaviour::LandBlow(IAttackable& attackable) {
    _ninjaMovement->SetSpeedMultiplier(1);
    _ninjaMovement->SetRotationMultiplier(1);
    _followingCamera->ZoomOut(ZoomOutDuration, Host::Ease::OutElastic);

    // The ragdoll has to be on before the force is applied to it.
    attackable.TurnOnRagdoll();
    // Read once before the attack is handled, so the coins appear where the victim stood when
    // struck.
    const Host::Vec3 position = attackable.GetTransform().Position();
    const Host::Vec3 direction = Host::Normalized(position - GetTransform().Position());
    attackable.AddForceToRagdoll(direction * BlowForce, Host::ForceMode::Force);
    attackable.HandleAttack(false, false);
    // The count is drawn once, and a count of zero or less drops nothing.
    for (int left = Host::Random::Range(_minMaxCoinsToSpawn.x, _minMaxCoinsToSpawn.y); left > 0; --left) {
        _collectiblesFactory->CreateCoin(position).PlaySpawnAnimation();
    }

    _hapticsService->Haptic(Host::HapticPreset::MediumImpact);
    _attackTrigger->SetEnabled(true);
}

} // namespace Karvel::Scripts::Game::World
