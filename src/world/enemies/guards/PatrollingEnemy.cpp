/*
 * Passes a guard's settings to its mover, vision and gun, and answers the events of the vision.
 * Each detection raises a count on the target and each loss lowers it again. The guard keeps its
 * own tally of what it has added, so that its death can take back what is still outstanding.
 */
#include "world/enemies/guards/PatrollingEnemy.h"

#include "world/enemies/guards/Enemy.h"
#include "world/enemies/guards/PatrollingEnemyShooter.h"
#include "world/vision/EnemyVision.h"
#include "world/vision/VisionTarget.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float ExclamationHeight = 2;

} // namespace

void PatrollingEnemy::Describe(Host::Fields& fields) {
    fields.Optional("exclamationPrefab", _exclamationPrefab);
    fields.Required("enemyVision", _enemyVision);
    fields.Required("enemy", _enemy);
    fields.Required("patrollingEnemyShooter", _patrollingEnemyShooter);
}

void PatrollingEnemy::Initialize(EnemyPatrolType patrolType, const std::vector<Host::Ref<Host::Object>>& patrolPath,
                                 float visionRange, float visionAngle, float moveSpeed, float runSpeed,
                                 float rotateSpeed, float pauseDelayOnPath, float touchRange, float startShootingDelay,
                                 float shootingInterval, bool shouldRecalculateVisionCone, bool shouldShowVisionCone) {
    _enemy->Initialize(patrolType, patrolPath, moveSpeed, runSpeed, rotateSpeed, pauseDelayOnPath);
    _enemyVision->Initialize(visionRange, visionAngle, touchRange, shouldRecalculateVisionCone, shouldShowVisionCone);
    _patrollingEnemyShooter->Initialize(startShootingDelay, shootingInterval);
}

void PatrollingEnemy::OnStart() {
    _enemyVision->onAlert.Add(this, &PatrollingEnemy::HandleAlert);
    _enemyVision->onDetectTarget.Add(this,
                                     [this](VisionTarget& target, SeenDistance) { HandleTargetDetected(target); });
    _enemyVision->onLostTarget.Add(this, &PatrollingEnemy::HandleTargetLost);
    _enemyVision->onDeath.Add(this, &PatrollingEnemy::HandleDeath);
}

// While a mark is still held, a further alert adds no second one. Without a prefab the guard shows
// none.
void PatrollingEnemy::HandleAlert() {
    if (_exclamationPrefab && !_currentExclamationInstance) {
        const Host::Vec3 position = GetTransform().Position() + Host::Up * ExclamationHeight;
        _currentExclamationInstance = &Host::Instantiate(_exclamationPrefab, {position, Host::Identity});
    }
}

// The tally must change together with the target's count, here and in HandleTargetLost, because
// HandleDeath relies on it.
void PatrollingEnemy::HandleTargetDetected(VisionTarget& target) {
    target.IncrementUnderVision();
    _lastVisionTarget = &target;
    ++_incrementAdded;
}

void PatrollingEnemy::HandleTargetLost(VisionTarget& target) {
    target.DecrementUnderVision();
    _lastVisionTarget = nullptr;
    --_incrementAdded;
}

// The handlers go first, so no later event of the vision can change the counts. The loop then
// gives back the rest: a target detected twice and not yet lost is lowered twice. After a loss the
// target is null and nothing is lowered.
void PatrollingEnemy::HandleDeath() {
    _enemyVision->onAlert.RemoveAll(this);
    _enemyVision->onDetectTarget.RemoveAll(this);
    _enemyVision->onLostTarget.RemoveAll(this);
    _enemyVision->onDeath.RemoveAll(this);
    for (; _lastVisionTarget && _incrementAdded > 0; --_incrementAdded) {
        _lastVisionTarget->DecrementUnderVision();
    }
}

} // namespace Karvel::Scripts::Game::World
