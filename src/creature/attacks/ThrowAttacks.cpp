/*
 * Grabs an enemy, carries it as a ragdoll and flings it. OnReached gives the first impulse and
 * starts the lift-off, Carry adds an impulse on each update, and Release lets go with a last one.
 * Lift-off and carrying share _throwTween, so killing it stops whichever is running. Subclasses
 * supply a direction, which is normalized and scaled by the creature's settings before it reaches
 * the ragdoll.
 */
#include "creature/attacks/ThrowAttacks.h"

#include "creature/body/Creature.h"
#include "creature/body/CreatureMovement.h"
#include "creature/legs/Hand.h"
#include "host/physics/RigidBody.h"
#include "host/platform/Haptics.h"
#include "host/tweens/Tweens.h"
#include "world/audio/ISfxPlayer.h"
#include "world/enemies/IAttackable.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr float LiftOffDuration = 0.35f;
/// The carrying impulses are authored for frames of this length.
constexpr float ReferenceFrameTime = 0.016666f;
constexpr float ReleaseForceFactor = 1.5f;
constexpr float ReleaseVolume = 0.5f;
constexpr float MinSqrSteering = 0.001f;
} // namespace

void ThrowAttackBase::Describe(Host::Fields& fields) {
    HandAttack::Describe(fields);
    fields.Optional("throwDuration", _throwDuration);
    fields.Optional("minForce", _minForce);
    fields.Optional("maxForce", _maxForce);
    fields.Optional("minMaxLeftRightThrow", _minMaxLeftRightThrow);
    fields.Optional("minMaxFrontBackThrow", _minMaxFrontBackThrow);
}

void ThrowAttackBase::Perform(Victim victim) {
    victim->PrepareForAttack(World::IAttackable::NoAnimation);
    ReachFor(victim);
}

void ThrowAttackBase::OnReached(Victim victim) {
    Creature& creature = GetCreature();
    victim->TurnOnRagdoll();
    // The ragdoll must already be on for this push. The transform it returns is what the hand
    // follows through both phases.
    const Host::Ref<Host::Transform> heldBody = &Push(*victim, Host::Random::Range(_minForce, _maxForce));
    creature.Haptic(Host::HapticPreset::MediumImpact);
    victim->HandleAttack(/*spawnCoins=*/false, /*disable=*/false);

    _throwTween.Replace(
        Host::Tweens::After(&creature, LiftOffDuration, [this, victim, heldBody] { Carry(victim, heldBody); })
            .SetPhase(Host::TweenPhase::Late)
            .OnUpdate([&creature, heldBody] { creature.GetHand().Follow(heldBody->Position()); }));
}

// With the defaults the hand lets go 0.75 seconds after the grab: 0.35 of lift-off and 0.4 of
// carrying.
void ThrowAttackBase::Carry(Victim victim, Host::Ref<Host::Transform> heldBody) {
    // The lift-off is completing as this runs.
    _throwTween =
        Host::Tweens::After(&GetCreature(), _throwDuration, [this, victim] { Release(*victim); })
            .SetPhase(Host::TweenPhase::Late)
            .OnUpdate([this, victim, heldBody] {
                // Scaled by frame length, so that the push per second does not depend on the frame
                // rate: at 30 frames a second each impulse is about twice as large as at 60, but
                // there are half as many.
                Push(*victim, Host::Random::Range(_minForce, _maxForce) * Host::Time::DeltaTime() / ReferenceFrameTime);
                GetCreature().GetHand().Follow(heldBody->Position());
            });
}

void ThrowAttackBase::Release(World::IAttackable& victim) {
    WithdrawHandAndComplete();
    // Ranges from 2.5 to 4.5 with the defaults. The leg has only begun to retract, so the attack
    // completes after the enemy has flown off.
    Push(victim, Host::Random::Range(_minForce, _maxForce * ReleaseForceFactor));
}

Host::Transform& ThrowAttackBase::Push(World::IAttackable& victim, float impulse) const {
    return victim.AddForceToRagdoll(CalculateForceDirection(victim) * impulse, Host::ForceMode::Impulse);
}

Host::Vec3 ThrowAttackBase::CalculateForceDirection(const World::IAttackable& victim) const {
    // The length of a throw direction carries no strength; that comes from the multiplier and the
    // impulse alone.
    return Host::Normalized(ThrowDirection(victim)) * GetCreature().CurrentSettings().ThrowForceMultiplier();
}

// The height of the offset is ignored. With the default limits, an offset of (3, 5, -0.1) and a
// rise of 1 give (0.2, 1, -0.1), which is mostly upwards.
Host::Vec3 ThrowAttackBase::Lean(const Host::Vec3& offset, float rise) const {
    return {Host::Clamp(offset.x, _minMaxLeftRightThrow.x, _minMaxLeftRightThrow.y), rise,
            Host::Clamp(offset.z, _minMaxFrontBackThrow.x, _minMaxFrontBackThrow.y)};
}

void ThrowAttack::Perform(Victim victim) {
    GetCreature().SfxPlayer().Play(World::AudioClipType::CreatureMorph, 1);
    ThrowAttackBase::Perform(victim);
}

void ThrowAttack::Release(World::IAttackable& victim) {
    GetCreature().SfxPlayer().Play(World::AudioClipType::CreatureThrow, ReleaseVolume);
    ThrowAttackBase::Release(victim);
}

Host::Vec3 ThrowAttack::ThrowDirection(const World::IAttackable& victim) const {
    // The offset runs from the enemy to the creature, the reverse of the one in PushThrowAttack.
    return Lean(GetCreature().GetTransform().Position() - victim.GetTransform().Position(), 1);
}

void PushThrowAttack::Describe(Host::Fields& fields) {
    ThrowAttackBase::Describe(fields);
    fields.Optional("yForce", _yForce);
}

// Asked again for each push, so steering during the carrying bends the flight.
Host::Vec3 PushThrowAttack::ThrowDirection(const World::IAttackable& victim) const {
    const Host::Vec3 steering = GetCreature().GetCreatureMovement().MovementVector();
    if (Host::SqrLength(steering) > MinSqrSteering) {
        // Not clamped, unlike the standing case: steering of (1, 0, 0) with the default rise gives
        // (1, 0.25, 0), a nearly flat throw.
        return Host::WithY(steering, _yForce);
    }
    return Lean(victim.GetTransform().Position() - GetCreature().GetTransform().Position(), _yForce);
}

} // namespace Karvel::Scripts::Game::Player
