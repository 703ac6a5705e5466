/*
 * Holds one target and runs two routines on it, one turning the shooter every frame and one firing
 * at intervals. StartShooting takes the target and starts both. The target's Dying event, LetGoOf
 * or a direct call leads to StopShooting, which lets the target go, ends both routines and returns
 * to idle.
 */
#include "world/enemies/shooters/Shooter.h"

#include "core/CustomExtensions.h"
#include "creature/health/IHealth.h"
#include "world/enemies/shooters/StaticShooterAnimator.h"

namespace Karvel::Scripts::Game::World {

namespace {

// Compared with a squared length, so it stands for a distance of 0.1.
constexpr float MinSqrAimDistance = 0.01f;

} // namespace

void Shooter::Describe(Host::Fields& fields) {
    fields.Required("shooterAnimator", _shooterAnimator);
    fields.Optional("startShootingDelay", _startShootingDelay);
    fields.Optional("shootInterval", _shootInterval);
    fields.Optional("aimRotationSpeed", _aimRotationSpeed);
}

bool Shooter::StartShooting(Player::IHealth* target, Draw draw) {
    // Refusing a second target keeps a single Dying subscription and a single pair of routines.
    if (_target || !target) {
        return false;
    }
    _target = target;
    target->Dying.Add(this, &Shooter::StopShooting);
    StartRoutine(Aim());
    StartRoutine(Fire(draw));
    return true;
}

void Shooter::LetGoOf(const Player::IHealth* target) {
    if (target && _target == target) {
        StopShooting();
    }
}

void Shooter::StopShooting() {
    if (_target) {
        _target->Dying.RemoveAll(this);
    }
    _target = nullptr;
    StopAllRoutines();
    _shooterAnimator->PlayIdleAnimation();
}

Host::Vec3 Shooter::TargetPosition() const {
    return _target->GetTransform().Position();
}

Host::Routine Shooter::Aim() {
    while (_target) {
        const Host::Vec3 direction = TargetPosition() - GetTransform().Position();
        if (Host::SqrLength(direction) > MinSqrAimDistance) {
            CustomExtensions::TurnTowards(GetTransform(), direction, _aimRotationSpeed);
        }
        co_await Host::NextFrame();
    }
}

Host::Routine Shooter::Fire(Draw draw) {
    if (draw == Draw::AtOnce) {
        _shooterAnimator->PlayShootingAnimation();
    }
    // With the default values the shots fall at about 1, 1.3 and 1.6 after the start. AtOnce shows
    // the shooting animation through this first wait, WithFirstShot after it.
    co_await Host::Wait(_startShootingDelay);
    if (draw == Draw::WithFirstShot) {
        _shooterAnimator->PlayShootingAnimation();
    }
    while (_target) {
        Shoot();
        co_await Host::Wait(_shootInterval);
    }
}

} // namespace Karvel::Scripts::Game::World
