/*
 * Turns the input axis into movement and turning on each physics step.
 */
#include "world/ninjas/NinjaMovement.h"

#include "core/CustomExtensions.h"
#include "host/physics/CharacterController.h"
#include "services/input/IInputService.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float DeadZone = 0.1f;

} // namespace

void NinjaMovement::Describe(Host::Fields& fields) {
    fields.Optional("speed", _speed);
    fields.Optional("rotationSpeedMultiplier", _rotationSpeedMultiplier);
    fields.Required("characterController", _characterController);
}

void NinjaMovement::OnPhysicsStep() {
    const Host::Vec3 wanted = Host::OnGround(_inputService->Axis());
    if (Host::Length(wanted) < DeadZone) {
        _characterController->SimpleMove(Host::Zero);
        return;
    }
    // Past the dead zone the stick's tilt no longer matters: a slight push moves as fast as a full
    // one.
    const Host::Vec3 direction = Host::Normalized(wanted);
    // Turning scales with speed: 7 * 3 = 21 by default, and 0 while an attack sets the rotation
    // multiplier to 0.
    CustomExtensions::TurnTowards(GetTransform(), direction, CalculateSpeed() * CalculateRotationSpeed());
    _characterController->SimpleMove(direction * CalculateSpeed());
}

} // namespace Karvel::Scripts::Game::World
