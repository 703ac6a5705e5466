#pragma once

#include "host/Host.h"
#include "world/vision/EnemyState.h"

namespace Karvel::Scripts::Game::World {

class IDifficultyService;
class IEnemiesFactory;

/// Marks the place of a guard, and holds its path and tuning. The vision is scaled by the current difficulty.
class PatrollingEnemySpawner final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IEnemiesFactory& enemiesFactory, IDifficultyService& difficultyService);

private:
    void OnStart() override;

    EnemyPatrolType _patrolType = EnemyPatrolType::Rewind;
    std::vector<Host::Ref<Host::Object>> _patrolPath;
    /// Where the guard stands, facing its forward, and its parent.
    Host::Ref<Host::Transform> _spawnPointTransform;
    float _visionAngle = 45;
    float _visionRange = 7;
    float _moveSpeed = 2;
    float _runSpeed = 2.5f;
    float _rotateSpeed = 60;
    float _pauseDelayOnPath = 1;
    float _touchRange = 2.5f;
    /// For these two, 0 or less keeps the gun's own.
    float _startShootingDelay = -1;
    float _shootingInterval = -1;
    bool _shouldRecalculateVisionCone = true;
    bool _shouldShowVisionCone = true;
    IEnemiesFactory* _enemiesFactory = nullptr;
    IDifficultyService* _difficultyService = nullptr;
};

} // namespace Karvel::Scripts::Game::World
