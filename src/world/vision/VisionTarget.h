#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"
#include "world/vision/Roster.h"

namespace Karvel::Scripts::Game::Player {
class Health;
class IHealth;
} // namespace Karvel::Scripts::Game::Player

namespace Karvel::Scripts::Game::World {

class NinjaHealth;

/// Marks something that enemies can see. Nothing is seen before the player first steers.
class VisionTarget final : public Host::Component, public Roster<VisionTarget> {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IInputService& inputService) { _inputService = &inputService; }

    /// The creature's or the ninja's; null when the target has neither.
    Player::IHealth* GetHealth() const;

    bool CanBeSeen() const { return visible; }

    /// True while a guard has it detected.
    bool IsUnderVision() const { return _seenTimes > 0; }
    void IncrementUnderVision() { ++_seenTimes; }
    void DecrementUnderVision() { _seenTimes = std::max(_seenTimes - 1, 0); }

    bool visible = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { LeaveRoster(); }

    Host::Routine RevealOnFirstMove();

    Host::Ref<Player::Health> _health;
    Host::Ref<NinjaHealth> _ninjaHealth;
    bool _isInvisibleAtStart = false;
    IInputService* _inputService = nullptr;
    bool _initialVisibility = true;
    int _seenTimes = 0;
};

} // namespace Karvel::Scripts::Game::World
