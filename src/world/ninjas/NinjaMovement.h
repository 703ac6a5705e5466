/*
 * Combines configured speeds with multipliers that others, such as the attack, may set for a
 * while.
 */
#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class CharacterController;
} // namespace Host

namespace Karvel::Scripts::Game::World {

/// Steers a ninja with the joystick.
class NinjaMovement final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IInputService& inputService) { _inputService = &inputService; }

    float SpeedMultiplier() const { return _speedMultiplier; }
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }
    float RotationMultiplier() const { return _rotationMultiplier; }
    void SetRotationMultiplier(float multiplier) { _rotationMultiplier = multiplier; }
    // Changes the base turning rate, and lasts beyond an attack, which resets the other multiplier
    // alone.
    void ChangeRotationSpeedMultiplier(float multiplier) { _rotationSpeedMultiplier = multiplier; }

    float CalculateSpeed() const { return _speed * _speedMultiplier; }
    // Two factors are kept apart so that an attack can stop all turning with 0 and restore it with
    // 1, without knowing the base rate.
    float CalculateRotationSpeed() const { return _rotationSpeedMultiplier * _rotationMultiplier; }

private:
    void OnPhysicsStep() override;

    float _speed = 7;
    float _rotationSpeedMultiplier = 3;
    Host::Ref<Host::CharacterController> _characterController;
    IInputService* _inputService = nullptr;
    // 1 means full speed. An attack lowers it to 0.25 and then sets it back.
    float _speedMultiplier = 1;
    float _rotationMultiplier = 1;
};

} // namespace Karvel::Scripts::Game::World
