/*
 * Runs an attack in which the hand reaches an enemy, shocks it, lifts it and lets it fall as a
 * ragdoll. Perform triggers the enemy's animation and sends the hand out; OnReached, called back
 * once the leg is shown, starts two tweens of equal length, one that raises the body and one that
 * ends the hold. The end of the hold starts the hand's withdrawal, which in turn completes the
 * attack.
 */
#include "creature/attacks/ElectrocuteAttack.h"

#include "core/pool/IVfxParticlesSpawner.h"
#include "core/pool/ParticleVfx.h"
#include "creature/body/Creature.h"
#include "creature/legs/Hand.h"
#include "host/animation/Animator.h"
#include "host/platform/Haptics.h"
#include "host/tweens/Tweens.h"
#include "world/audio/ISfxPlayer.h"
#include "world/enemies/IAttackable.h"

namespace Karvel::Scripts::Game::Player {

namespace {
constexpr int EnemyAttackAnimationTrigger = Host::Animator::Id("HandleElectrocuteAttack");
constexpr float ShockAboveHand = 0.5f;
} // namespace

void ElectrocuteAttack::Describe(Host::Fields& fields) {
    HandAttack::Describe(fields);
    fields.Required("electrocuteVfx", _electrocuteVfx);
    fields.Optional("heightToMoveAttackable", _heightToMoveAttackable);
    fields.Optional("electroDuration", _electroDuration);
    fields.Optional("moveUpEase", _moveUpEase);
}

void ElectrocuteAttack::DeInitializeBehaviour() {
    _grabTween.Kill();
    _moveUpTween.Kill();
}

void ElectrocuteAttack::Perform(Victim victim) {
    victim->PrepareForAttack(EnemyAttackAnimationTrigger);
    ReachFor(victim);
}

void ElectrocuteAttack::OnReached(Victim victim) {
    Creature& creature = GetCreature();
    Hand& hand = creature.GetHand();
    creature.SfxPlayer().Play(World::AudioClipType::CreatureElectroHit, 1);
    creature.Haptic(Host::HapticPreset::MediumImpact);
    creature.VfxParticlesSpawner()
        .SpawnParticleVfx(_electrocuteVfx, hand.EndPoint().Position() + Host::Up * ShockAboveHand)
        .Play();
    // The body must stay enabled, because both tweens below go on using it.
    victim->HandleAttack(/*spawnCoins=*/false, /*disable=*/false);

    Host::Transform& body = victim->GetTransform();
    // The target height is fixed here: a body at y = 2 rises to 3.5 with the default 1.5. The hand
    // is moved on each update to one unit above the body, so that it keeps its hold.
    _moveUpTween.Replace(
        Host::Tweens::MoveY(&creature, body, body.Position().y + _heightToMoveAttackable, _electroDuration)
            .SetEase(_moveUpEase)
            .OnUpdate([&hand, &body] { hand.Follow(body.Position() + Host::Up); }));
    // Lasts exactly as long as the lift, so the enemy goes limp at the top.
    _grabTween.Replace(Host::Tweens::After(&creature, _electroDuration, [this, victim] {
        victim->TurnOnRagdoll();
        WithdrawHandAndComplete();
    }));
}

} // namespace Karvel::Scripts::Game::Player
