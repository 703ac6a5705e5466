#pragma once

#include "world/enemies/shooters/Shooter.h"

namespace Karvel::Scripts::Game::World {

class BossBulletLauncher;
class VisionTarget;
enum class SeenDistance;

/// A boss's aiming and shooting rhythm.
class BossShootBehaviour final : public Shooter {
public:
    void Describe(Host::Fields& fields) override;

    /// How far off the target was seen makes no difference.
    void TargetDetected(const VisionTarget& visionTarget, SeenDistance state);
    void TargetLost(const VisionTarget& visionTarget);
    void Shoot() override;

private:
    /// Not read: the bullets leave from the launcher.
    Host::Ref<Host::Transform> _bulletStartPoint;
    Host::Ref<BossBulletLauncher> _bulletLauncher;
};

} // namespace Karvel::Scripts::Game::World
