#pragma once

#include "host/Host.h"
#include "world/vision/EnemyState.h"

namespace Karvel::Scripts::Game::World {

/// What a level says about one of its guards.
struct PatrolSettings {
    void Describe(Host::Fields& fields);

    EnemyPatrolType patrolType = EnemyPatrolType::Rewind;
    std::vector<Host::Ref<Host::Object>> patrolPath;
    float visionAngle = 45;
    float visionRange = 7;
    float moveSpeed = 2;
    float runSpeed = 2.5f;
    float rotateSpeed = 60;
    float pauseDelayOnPath = 1;
    float touchRange = 2.5f;
    /// For these two, 0 or less keeps the gun's own.
    float startShootingDelay = -1;
    float shootingInterval = -1;
    bool shouldRecalculateVisionCone = true;
    bool shouldShowVisionCone = true;
};

} // namespace Karvel::Scripts::Game::World
