#pragma once

#include "world/enemies/shooters/Shooter.h"

namespace Karvel::Scripts::Game::World {

class BossBulletLauncher;
class VisionTarget;

/// A boss's aiming and shooting rhythm.
class BossShootBehaviour final : public Shooter {
public:
    void Describe(Host::Fields& fields) override;

    void TargetDetected(const VisionTarget& visionTarget);
    void TargetLost(const VisionTarget& visionTarget);
    void Shoot() override;

private:
    Host::Ref<BossBulletLauncher> _bulletLauncher;
};

} // namespace Karvel::Scripts::Game::World
