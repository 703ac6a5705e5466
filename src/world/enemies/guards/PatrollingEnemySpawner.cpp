#include "world/enemies/guards/PatrollingEnemySpawner.h"

#include "world/difficulty/IDifficultyService.h"
#include "world/enemies/Attackable.h"
#include "world/enemies/IEnemiesFactory.h"
#include "world/enemies/guards/PatrollingEnemy.h"

namespace Karvel::Scripts::Game::World {

void PatrollingEnemySpawner::Describe(Host::Fields& fields) {
    fields.Required("spawnPointTransform", _spawnPointTransform);
    _settings.Describe(fields);
}

void PatrollingEnemySpawner::Construct(IEnemiesFactory& enemiesFactory, IDifficultyService& difficultyService) {
    _enemiesFactory = &enemiesFactory;
    _difficultyService = &difficultyService;
}

void PatrollingEnemySpawner::OnStart() {
    const Host::Transform& point = *_spawnPointTransform;
    const Attackable* enemy =
        _enemiesFactory->CreateEnemy(EnemyType::PatrollingEnemy, point.Position(), point.Rotation(), point.GetObject());
    PatrollingEnemy* guard = enemy ? enemy->GetObject().Find<PatrollingEnemy>() : nullptr;
    if (!guard) {
        return;
    }
    _settings.visionAngle = _difficultyService->CalculateVisionAngle(_settings.visionAngle);
    _settings.visionRange = _difficultyService->CalculateVisionRange(_settings.visionRange);
    guard->Initialize(_settings);
}

} // namespace Karvel::Scripts::Game::World
