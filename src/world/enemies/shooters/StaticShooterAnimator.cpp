/*
 * Both public calls hand a trigger id to Play, which clears the animator's triggers and then sets
 * the requested one.
 */
#include "world/enemies/shooters/StaticShooterAnimator.h"

#include "core/CustomExtensions.h"
#include "host/animation/Animator.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr int IdleTrigger = Host::Animator::Id("Idle");
constexpr int ShootingTrigger = Host::Animator::Id("Shooting");

} // namespace

void StaticShooterAnimator::Describe(Host::Fields& fields) {
    fields.Required("animator", _animator);
}

void StaticShooterAnimator::PlayShootingAnimation() {
    Play(ShootingTrigger);
}

void StaticShooterAnimator::PlayIdleAnimation() {
    Play(IdleTrigger);
}

void StaticShooterAnimator::Play(int trigger) {
    // The order matters: a reset afterwards would wipe the new request, and without one a pending
    // Idle could compete with Shooting.
    CustomExtensions::ResetAllTriggers(*_animator);
    _animator->SetTrigger(trigger);
}

} // namespace Karvel::Scripts::Game::World
