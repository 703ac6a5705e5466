#pragma once

#include "host/Host.h"

namespace Host {
class Camera;
} // namespace Host

namespace Karvel::Scripts::Game::World {

class Enemy;
class EnemyVision;

/// Rests a guard's mover and cone while the guard is off screen. Its vision keeps watch.
class PatrollerCulling final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Host::Ref<Enemy> _enemy;
    Host::Ref<EnemyVision> _enemyVision;
    Host::Ref<Host::Camera> _mainCamera;
    bool _isActivated = true;
};

} // namespace Karvel::Scripts::Game::World
