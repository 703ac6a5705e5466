/*
 * Hides each target on creation and, unless it is to start invisible, gives back its configured
 * visibility once the player steers.
 */
#include "world/vision/VisionTarget.h"

#include "creature/health/Health.h"
#include "services/input/IInputService.h"
#include "world/ninjas/NinjaHealth.h"

namespace Karvel::Scripts::Game::World {

namespace {

// Compared with a squared length, so steering counts from about 0.032.
constexpr float MinSqrSteering = 0.001f;

} // namespace

void VisionTarget::Describe(Host::Fields& fields) {
    fields.Optional("health", _health);
    fields.Optional("ninjaHealth", _ninjaHealth);
    fields.Optional("isInvisibleAtStart", _isInvisibleAtStart);
    fields.Optional("visible", visible);
}

// The creature's health wins when both are set.
Player::IHealth* VisionTarget::GetHealth() const {
    if (_health) {
        return _health.Get();
    }
    return _ninjaHealth.Get();
}

void VisionTarget::OnCreate() {
    // The configured value is kept, so a target set up as not visible stays hidden after the first
    // move too.
    _initialVisibility = std::exchange(visible, false);
    JoinRoster();
}

void VisionTarget::OnStart() {
    if (!_isInvisibleAtStart) {
        StartRoutine(RevealOnFirstMove());
    }
}

Host::Routine VisionTarget::RevealOnFirstMove() {
    while (Host::SqrLength(_inputService->Axis()) < MinSqrSteering) {
        co_await Host::NextFrame();
    }
    visible = _initialVisibility;
}

} // namespace Karvel::Scripts::Game::World
