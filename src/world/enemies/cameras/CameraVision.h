#pragma once

#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {
class Creature;
} // namespace Karvel::Scripts::Game::Player

namespace Karvel::Scripts::Game::World {

class VisionTarget;

/// A security camera's spot on the floor. Whatever steps into it alerts the guards nearby.
class CameraVision final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(Player::Creature& creature) { _creature = &creature; }

    Host::Event<> EnemyEnteredVision;
    Host::Event<> EnemyExitedVision;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(Host::Collider& other) override;
    void OnTriggerExit(Host::Collider& other) override;

    void LoseTarget();

    float _alertRange = 20;
    Player::Creature* _creature = nullptr;
    Host::Ref<VisionTarget> _detectedTarget;
};

} // namespace Karvel::Scripts::Game::World
