/*
 * Provides two implementations of the steering interface, the second wrapped around the first.
 * PCInput asks the wrapped service before it reads the keyboard, and forwards activation to it.
 * Both start active.
 */
#pragma once

#include "services/input/IInputService.h"

namespace Karvel::Scripts::Services::Input {

/// Steering by the on-screen joystick.
class MobileInput final : public IInputService {
public:
    explicit MobileInput(Joystick& joystick) : _joystick(joystick) {}

    bool Active() const override { return _active; }
    void SetActive(bool active) override;
    bool IsTouching() const override;
    Host::Vec2 Axis() const override;

private:
    // Held by reference and not owned, so the joystick has to outlive this object.
    Joystick& _joystick;
    bool _active = true;
};

/// Adds the keyboard, which steers while the joystick is idle.
class PCInput final : public IInputService {
public:
    explicit PCInput(IInputService& mobileInputService) : _mobileInputService(mobileInputService) {}

    bool Active() const override { return _active; }
    void SetActive(bool active) override;
    bool IsTouching() const override;
    Host::Vec2 Axis() const override;

private:
    // Also not owned, and it has to outlive this object.
    IInputService& _mobileInputService;
    bool _active = true;
};

} // namespace Karvel::Scripts::Services::Input
