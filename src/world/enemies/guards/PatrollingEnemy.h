#pragma once

#include "host/Host.h"
#include "world/vision/EnemyState.h"

namespace Karvel::Scripts::Game::World {

class Enemy;
class EnemyVision;
class PatrollingEnemyShooter;
class VisionTarget;

/// Ties a guard's parts together, shows its exclamation mark, and tells targets when they are under its vision.
class PatrollingEnemy final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    /// Hands the level's values on to the mover, the vision and the gun.
    void Initialize(EnemyPatrolType patrolType, const std::vector<Host::Ref<Host::Object>>& patrolPath,
                    float visionRange, float visionAngle, float moveSpeed, float runSpeed, float rotateSpeed,
                    float pauseDelayOnPath, float touchRange, float startShootingDelay, float shootingInterval,
                    bool shouldRecalculateVisionCone, bool shouldShowVisionCone);

private:
    void OnStart() override;

    void HandleAlert();
    void HandleTargetDetected(VisionTarget& target);
    void HandleTargetLost(VisionTarget& target);
    void HandleDeath();

    Host::Template<> _exclamationPrefab;
    Host::Ref<EnemyVision> _enemyVision;
    Host::Ref<Enemy> _enemy;
    Host::Ref<PatrollingEnemyShooter> _patrollingEnemyShooter;
    Host::Ref<VisionTarget> _lastVisionTarget;
    int _incrementAdded = 0;
    Host::Ref<Host::Object> _currentExclamationInstance;
};

} // namespace Karvel::Scripts::Game::World
