/*
 * Joins the boss's sight to the common shooter: the health of a seen target starts the shooting,
 * the same health lets it go, and each shot is handed to the launcher.
 */
#include "world/bosses/BossShootBehaviour.h"

#include "world/bosses/BossBulletLauncher.h"
#include "world/vision/VisionTarget.h"

namespace Karvel::Scripts::Game::World {

void BossShootBehaviour::Describe(Host::Fields& fields) {
    // The base class describes its own fields, which would be left out without this call.
    Shooter::Describe(fields);
    fields.Optional("bulletStartPoint", _bulletStartPoint);
    fields.Required("bulletLauncher", _bulletLauncher);
}

void BossShootBehaviour::TargetDetected(const VisionTarget& visionTarget, SeenDistance /*state*/) {
    StartShooting(visionTarget.GetHealth(), Draw::WithFirstShot);
}

void BossShootBehaviour::TargetLost(const VisionTarget& visionTarget) {
    LetGoOf(visionTarget.GetHealth());
}

void BossShootBehaviour::Shoot() {
    _bulletLauncher->Launch(TargetPosition());
}

} // namespace Karvel::Scripts::Game::World
