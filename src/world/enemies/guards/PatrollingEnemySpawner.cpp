/*
 * On start, asks the enemies factory for a guard at the authored spawn point and hands it the
 * authored path and tuning. Construct must have supplied both services by then, because OnStart
 * uses them unchecked. The difficulty service adjusts the vision angle and range just before they
 * are passed on, while the other values go through as authored.
 */
#include "world/enemies/guards/PatrollingEnemySpawner.h"

#include "world/difficulty/IDifficultyService.h"
#include "world/enemies/Attackable.h"
#include "world/enemies/IEnemiesFactory.h"
#include "world/enemies/guards/PatrollingEnemy.h"

namespace Karvel::Scripts::Game::World {

void PatrollingEnemySpawner::Describe(Host::Fields& fields) {
    fields.Optional("patrolType", _patrolType);
    fields.Optional("patrolPath", _patrolPath);
    fields.Required("spawnPointTransform", _spawnPointTransform);
    fields.Optional("visionAngle", _visionAngle);
    fields.Optional("visionRange", _visionRange);
    fields.Optional("moveSpeed", _moveSpeed);
    fields.Optional("runSpeed", _runSpeed);
    fields.Optional("rotateSpeed", _rotateSpeed);
    fields.Optional("pauseDelayOnPath", _pauseDelayOnPath);
    fields.Optional("touchRange", _touchRange);
    fields.Optional("startShootingDelay", _startShootingDelay);
    fields.Optional("shootingInterval", _shootingInterval);
    fields.Optional("shouldRecalculateVisionCone", _shouldRecalculateVisionCone);
    fields.Optional("shouldShowVisionCone", _shouldShowVisionCone);
}

void PatrollingEnemySpawner::Construct(IEnemiesFactory& enemiesFactory, IDifficultyService& difficultyService) {
    _enemiesFactory = &enemiesFactory;
    _difficultyService = &difficultyService;
}

void PatrollingEnemySpawner::OnStart() {
    const Host::Transform& point = *_spawnPointTransform;
    const Attackable* enemy =
        _enemiesFactory->CreateEnemy(EnemyType::PatrollingEnemy, point.Position(), point.Rotation(), point.GetObject());
    // The factory answers with an Attackable, so the guard is looked up on the same object. A null
    // enemy, or an object without a PatrollingEnemy, ends the start here with the vision fields
    // unchanged.
    PatrollingEnemy* guard = enemy ? enemy->GetObject().Find<PatrollingEnemy>() : nullptr;
    if (!guard) {
        return;
    }
    // The results overwrite the authored fields, so running these two lines again would feed
    // adjusted values back in and scale the vision twice.
    _visionAngle = _difficultyService->CalculateVisionAngle(_visionAngle);
    _visionRange = _difficultyService->CalculateVisionRange(_visionRange);
    guard->Initialize(_patrolType, _patrolPath, _visionRange, _visionAngle, _moveSpeed, _runSpeed, _rotateSpeed,
                      _pauseDelayOnPath, _touchRange, _startShootingDelay, _shootingInterval,
                      _shouldRecalculateVisionCone, _shouldShowVisionCone);
}

} // namespace Karvel::Scripts::Game::World
