/*
 * Leaps into an enemy, swells it and bursts it from within, then restores the creature and heals
 * it. Perform starts several tweens at once, mostly timed from the duration of the leap. The end
 * of the leap warns the victim and starts a fixed wait, after which Burst deals the attack and
 * undoes the changes to the creature. Complete follows only when the legs have had time to grow
 * back, so the next attack can't start before that.
 */
#include "creature/attacks/DecimateAttack.h"

#include "core/CustomExtensions.h"
#include "core/pool/IVfxParticlesSpawner.h"
#include "core/pool/ParticleVfx.h"
#include "creature/attacks/CreatureAttackBehaviour.h"
#include "creature/body/Creature.h"
#include "creature/body/CreatureSystems.h"
#include "creature/camera/FollowingCamera.h"
#include "creature/health/Health.h"
#include "host/animation/Animator.h"
#include "host/platform/Haptics.h"
#include "host/tweens/TweenAnimation.h"
#include "host/tweens/Tweens.h"
#include "world/audio/ISfxPlayer.h"
#include "world/enemies/IAttackable.h"

namespace Karvel::Scripts::Game::Player {

namespace {

constexpr int EnemyAttackAnimationTrigger = Host::Animator::Id("HandleAttack");
constexpr float RetractDelay = 0.3f;
constexpr float SunkHeight = -0.5f;
constexpr float SwellScale = 1.1f;
constexpr float SwellDuration = 0.4f;
// Both in leaps' durations.
constexpr float SwellDelayFactor = 0.75f;
constexpr float ShrinkDurationFactor = 1.5f;
constexpr float FieldOfView = 48.5f;
constexpr float ZoomDuration = 0.5f;
constexpr float BurstDelay = 0.5f;
constexpr float ScreamVolume = 0.7f;
constexpr float Healing = 25;

} // namespace

void DecimateAttack::Describe(Host::Fields& fields) {
    // The base reads the shop and unlock fields that this kind shares with the other attacks.
    CreatureAttack::Describe(fields);
    fields.Optional("minMaxMoveDuration", _minMaxMoveDuration);
    fields.Required("decimateVfxPrefab", _decimateVfxPrefab);
    fields.Optional("attackHeight", _attackHeight);
}

void DecimateAttack::DeInitializeBehaviour() {
    // A sequence can be stopped at any point, so every tween that this attack starts has to be
    // listed here.
    for (Host::Tween* tween :
         {&_moveTween, &_hideLegsTween, &_moveVisualTween, &_scaleSphereTween, &_attackableScaleTween, &_delayTween}) {
        tween->Kill();
    }
}

void DecimateAttack::Perform(Victim victim) {
    const float duration = CalculateMoveDuration(*victim);
    PrepareCreatureForAttack();
    victim->PrepareForAttack(EnemyAttackAnimationTrigger);

    RetractLegsInsideAttackableBody();
    MoveCreatureVisualSphereDown(duration);
    ScaleAttackableUp(*victim, duration);
    ScaleCreatureSphereDown(duration);
    GetCreature().GetFollowingCamera().ZoomIn(FieldOfView, ZoomDuration, Host::Ease::Linear);
    MoveAndAttack(victim, duration);
}

float DecimateAttack::CalculateMoveDuration(const World::IAttackable& victim) const {
    const float distance = Host::Distance(GetCreature().GetTransform().Position(), victim.GetTransform().Position());
    // The reach is the trigger's current radius, upgrades included. With a reach of 4 and
    // durations of 0.2 and 0.6, an enemy 2 away is leapt at in 0.4.
    const float reach = GetCreature().GetCreatureAttackBehaviour().AttackColliderRadius();
    return CustomExtensions::Remap(distance, 0, reach, _minMaxMoveDuration.x, _minMaxMoveDuration.y);
}

void DecimateAttack::RetractLegsInsideAttackableBody() {
    Creature& creature = GetCreature();
    // Both values are drawn now, not when the wait is over, and the callback carries them along.
    // The burst comes at least 0.5 after the start and this wait is 0.3, so HideLegs is called
    // before RegrowLegs.
    const float duration = Host::Random::Range(creature.CurrentSettings().MinMaxDecimateHideDuration());
    const float delay = Host::Random::Range(creature.CurrentSettings().MinMaxDecimateHideDelay());
    _hideLegsTween.Replace(Host::Tweens::After(&creature, RetractDelay, [&creature, duration, delay] {
        creature.SfxPlayer().Play(World::AudioClipType::CreatureEnterBody, 1);
        creature.Systems().HideLegs(duration, delay);
    }));
}

void DecimateAttack::PrepareCreatureForAttack() {
    // Walking is stopped first, because the leap tween moves the same transform.
    GetCreature().Systems().SetMoving(false);
    GetCreature().Systems().FreezeLegs();
}

void DecimateAttack::MoveCreatureVisualSphereDown(float duration) {
    Creature& creature = GetCreature();
    // The visual's own animation is paused so that it doesn't compete with the sinking.
    // RestoreCreatureStateBeforeAttack toggles it back on.
    creature.VisualTweenAnimation().Pause();
    _moveVisualTween.Replace(Host::Tweens::LocalMoveY(&creature, creature.VisualTransform(), SunkHeight, duration));
}

void DecimateAttack::ScaleAttackableUp(World::IAttackable& victim, float duration) {
    // The swelling starts late in the leap and goes on after it: with a leap of 0.4 it runs from
    // 0.3 to 0.7, and the burst follows at 0.9.
    _attackableScaleTween.Replace(Host::Tweens::Scale(&GetCreature(), victim.GetTransform(), SwellScale, SwellDuration)
                                      .SetDelay(duration * SwellDelayFactor));
}

void DecimateAttack::ScaleCreatureSphereDown(float duration) {
    Creature& creature = GetCreature();
    // The shrinking outlasts the leap by half, so the sphere is still visible on landing: a leap
    // of 0.4 gives 0.6.
    _scaleSphereTween.Replace(
        Host::Tweens::Scale(&creature, creature.SphereTransform(), 0.0f, duration * ShrinkDurationFactor));
}

void DecimateAttack::MoveAndAttack(Victim victim, float duration) {
    Creature& creature = GetCreature();
    // The landing point is fixed here and doesn't follow the victim if it moves during the leap.
    const Host::Vec3 landing = victim->GetTransform().Position() + Host::Up * _attackHeight;
    _moveTween.Replace(
        Host::Tweens::Move(&creature, creature.GetTransform(), landing, duration).OnComplete([this, victim] {
            // The victim is told how long it has until the burst, which the tween below times with
            // the same constant.
            victim->HandlePreAttack(BurstDelay);
            _delayTween.Replace(Host::Tweens::After(&GetCreature(), BurstDelay, [this, victim] { Burst(*victim); }));
        }));
}

void DecimateAttack::Burst(World::IAttackable& victim) {
    Creature& creature = GetCreature();
    victim.HandleAttack(/*spawnCoins=*/true, /*disable=*/true);
    creature.VfxParticlesSpawner().SpawnParticleVfx(_decimateVfxPrefab, victim.GetTransform().Position()).Play();
    creature.SfxPlayer().Play(World::AudioClipType::BreakAfterDecimate, 1);
    creature.SfxPlayer().Play(World::AudioClipType::CreatureDamaged, ScreamVolume);

    // Movement returns here, ahead of Complete, so the creature can already walk while its legs
    // regrow, though it can't attack yet.
    RestoreCreatureStateBeforeAttack();
    // The wait for the burst is completing as this runs.
    _delayTween = Host::Tweens::After(&creature, creature.CurrentSettings().LegShowDuration(), [this] { Complete(); });
    creature.Haptic(Host::HapticPreset::MediumImpact);
    creature.GetHealth().AddHp(Healing);
}

void DecimateAttack::RestoreCreatureStateBeforeAttack() {
    Creature& creature = GetCreature();
    // Must come before the scale is reset. A leap longer than 1 is still shrinking the sphere at
    // this point (1.2 shrinks until 1.8 and bursts at 1.7), and the tween would overwrite the
    // restored scale.
    _scaleSphereTween.Kill();
    creature.GetFollowingCamera().ZoomOut(ZoomDuration, Host::Ease::OutElastic);
    creature.SphereTransform().SetLocalScale(1);
    // This is a toggle, so it resumes the animation only because the attack paused it exactly
    // once. An extra call would stop it again.
    creature.VisualTweenAnimation().TogglePause();
    creature.Systems().SetMoving(true);
    creature.Systems().RegrowLegs();
}

} // namespace Karvel::Scripts::Game::Player
