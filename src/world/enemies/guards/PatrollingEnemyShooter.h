#pragma once

#include "host/tweens/Tween.h"
#include "world/enemies/shooters/Gunner.h"

namespace Karvel::Scripts::Game::World {

class EnemyVision;
class VisionTarget;

/// A guard's gun: the guard stands and shoots while its target is in sight, and chases it again soon after.
class PatrollingEnemyShooter final : public Gunner {
public:
    void Describe(Host::Fields& fields) override;

    /// A value of 0 or less keeps the authored one.
    void Initialize(float startShootingDelay, float shootingInterval);

    void StopShooting() override;

private:
    void OnCreate() override;
    void OnDisable() override;

    void HandleTargetDetected(VisionTarget& target);

    float _delayBeforeChasingAgain = 0.5f;
    Host::Ref<EnemyVision> _enemyVision;
    Host::Tween _delayTween;
};

} // namespace Karvel::Scripts::Game::World
