#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {

class Enemy;
class EnemyVision;
class PatrollingEnemyShooter;
class VisionTarget;
struct PatrolSettings;

/// Ties a guard's parts together, shows its exclamation mark, and tells targets when they are under its vision.
class PatrollingEnemy final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void Initialize(const PatrolSettings& settings);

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
