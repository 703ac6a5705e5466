/*
 * Turns joystick and keyboard state into one steering vector, with the joystick taking precedence.
 */
#include "services/input/InputServices.h"

#include "host/platform/Input.h"
#include "services/input/Joystick.h"

namespace Karvel::Scripts::Services::Input {

namespace {

constexpr float IdleSqrLength = 1e-10f;
constexpr float TouchingSqrLength = 0.01f;

} // namespace

void MobileInput::SetActive(bool active) {
    _active = active;
    if (active) {
        // Switching off does not hide the joystick; it only makes Axis return zero.
        _joystick.TryToBecomeVisible();
    }
}

bool MobileInput::IsTouching() const {
    return _joystick.IsVisible();
}

Host::Vec2 MobileInput::Axis() const {
    return _active ? _joystick.Direction() : Host::Vec2(0);
}

void PCInput::SetActive(bool active) {
    // Passed on so that both active flags agree.
    _mobileInputService.SetActive(active);
    _active = active;
}

bool PCInput::IsTouching() const {
    // Keyboard steering counts as touching once its length exceeds 0.1, the root of 0.01. While
    // inactive, only the joystick can count.
    return Host::SqrLength(Axis()) > TouchingSqrLength || _mobileInputService.IsTouching();
}

Host::Vec2 PCInput::Axis() const {
    if (!_active) {
        return Host::Vec2(0);
    }
    const Host::Vec2 axis = _mobileInputService.Axis();
    if (Host::SqrLength(axis) >= IdleSqrLength) {
        return axis;
    }
    return {Host::Input::Axis(Host::InputAxis::Horizontal), Host::Input::Axis(Host::InputAxis::Vertical)};
}

} // namespace Karvel::Scripts::Services::Input
