/*
 * Names the values that a level can set for a guard, every one of them optional, so that an entry
 * may give just those that matter to it.
 */
#include "world/enemies/guards/PatrolSettings.h"

namespace Karvel::Scripts::Game::World {

void PatrolSettings::Describe(Host::Fields& fields) {
    fields.Optional("patrolType", patrolType);
    fields.Optional("patrolPath", patrolPath);
    fields.Optional("visionAngle", visionAngle);
    fields.Optional("visionRange", visionRange);
    fields.Optional("moveSpeed", moveSpeed);
    fields.Optional("runSpeed", runSpeed);
    fields.Optional("rotateSpeed", rotateSpeed);
    fields.Optional("pauseDelayOnPath", pauseDelayOnPath);
    fields.Optional("touchRange", touchRange);
    // The default of -1 for this and the interval is a value that
    // PatrollingEnemyShooter::Initialize passes over.
    fields.Optional("startShootingDelay", startShootingDelay);
    fields.Optional("shootingInterval", shootingInterval);
    fields.Optional("shouldRecalculateVisionCone", shouldRecalculateVisionCone);
    fields.Optional("shouldShowVisionCone", shouldShowVisionCone);
}

} // namespace Karvel::Scripts::Game::World
