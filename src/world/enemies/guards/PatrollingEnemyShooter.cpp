/*
 * Makes a guard shoot at what its vision detects and holds back the chase meanwhile. If shooting
 * starts, the vision is told to wait without end; when shooting stops, a delayed call ends that
 * wait and returns the guard to the chase.
 */
#include "world/enemies/guards/PatrollingEnemyShooter.h"

#include <limits>

#include "host/tweens/Tweens.h"
#include "world/vision/EnemyVision.h"
#include "world/vision/VisionTarget.h"

namespace Karvel::Scripts::Game::World {

void PatrollingEnemyShooter::Describe(Host::Fields& fields) {
    Gunner::Describe(fields);
    fields.Optional("delayBeforeChasingAgain", _delayBeforeChasingAgain);
    fields.Required("enemyVision", _enemyVision);
}

void PatrollingEnemyShooter::Initialize(float startShootingDelay, float shootingInterval) {
    // Values of 0 or less leave the gun's own setting in place, separately for each of the two.
    if (startShootingDelay > 0) {
        _startShootingDelay = startShootingDelay;
    }
    if (shootingInterval > 0) {
        _shootInterval = shootingInterval;
    }
}

void PatrollingEnemyShooter::OnCreate() {
    _enemyVision->onDetectTarget.Add(this,
                                     [this](VisionTarget& target, SeenDistance) { HandleTargetDetected(target); });
    _enemyVision->onLostTarget.Add(this, [this](VisionTarget& target) { LetGoOf(target.GetHealth()); });
}

void PatrollingEnemyShooter::OnDisable() {
    // Drops a pending return to the chase, so that it cannot wake the vision after the gun is
    // disabled.
    _delayTween.Kill();
    Gunner::OnDisable();
}

void PatrollingEnemyShooter::HandleTargetDetected(VisionTarget& target) {
    if (StartShooting(target.GetHealth(), Draw::WithFirstShot)) {
        // A return to the chase still pending from the last target would cut this wait short, and the guard would run
        // at his target while he shoots.
        _delayTween.Kill();
        _enemyVision->WaitFor(std::numeric_limits<float>::infinity());
    }
}

void PatrollingEnemyShooter::StopShooting() {
    Gunner::StopShooting();
    // Replace leaves a single timer pending, started anew by the latest stop.
    _delayTween.Replace(
        Host::Tweens::After(this, _delayBeforeChasingAgain, [this] { _enemyVision->StopWaiting(EnemyState::Chase); }));
}

} // namespace Karvel::Scripts::Game::World
