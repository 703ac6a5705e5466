/*
 * Varies where the ring sits and when it can be seen, leaving the input itself to Joystick. The
 * floating ring appears under the finger and goes away on release. The dynamic one can also rest
 * at an idle position, changes its opacity, and either stays put or trails the finger. The
 * variable one switches between fixed, floating and dynamic behaviour through SetMode.
 */
#include "services/input/JoystickVariants.h"

#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"

namespace Karvel::Scripts::Services::Input {

void FloatingJoystick::OnPointerDown(const Host::PointerEvent& event) {
    // The ring has to move first, because the base press measures the finger from the ring's
    // centre. The input then starts at about zero instead of jumping.
    ShowRingUnder(event);
    Joystick::OnPointerDown(event);
}

void FloatingJoystick::Release() {
    ShowRing(false);
    Joystick::Release();
}

void FloatingJoystick::OnStart() {
    // The base sets the pivots and anchors before the ring is hidden until the first press.
    Joystick::OnStart();
    ShowRing(false);
}

void DynamicJoystick::Describe(Host::Fields& fields) {
    Joystick::Describe(fields);
    fields.Optional("moveThreshold", _moveThreshold);
    fields.Optional("actAsFloatingJoystick", _actAsFloatingJoystick);
    fields.Optional("idlePosition", _idlePosition);
    fields.Optional("idleAlpha", _idleAlpha);
    fields.Optional("activeBackgroundAlpha", _activeBackgroundAlpha);
    fields.Optional("activeHandleAlpha", _activeHandleAlpha);
}

void DynamicJoystick::OnPointerDown(const Host::PointerEvent& event) {
    SetActiveAlpha();
    ShowRingUnder(event);
    Joystick::OnPointerDown(event);
}

void DynamicJoystick::Release() {
    SetIdleAlpha();
    // Until TryToBecomeVisible has been called once, a release hides the ring. After that, a ring
    // that does not follow the finger returns to its idle place.
    if (_beVisible && _actAsFloatingJoystick) {
        ShowRingAt(_idlePosition);
    } else {
        ShowRing(false);
    }
    Joystick::Release();
}

void DynamicJoystick::TryToBecomeVisible() {
    _beVisible = true;
    // A ring already on screen is left where it is, so one in use is not pulled from under the
    // finger.
    if (!Background().GetObject().ActiveSelf()) {
        ShowRingAt(_idlePosition);
    }
}

void DynamicJoystick::MakeFollowFinger() {
    _actAsFloatingJoystick = false;
    ShowRing(false);
}

void DynamicJoystick::MakeNotFollowFinger() {
    _actAsFloatingJoystick = true;
    ShowRingAt(_idlePosition);
}

void DynamicJoystick::OnStart() {
    Joystick::OnStart();
    ShowRing(false);
    if (!_actAsFloatingJoystick) {
        _moveThreshold = std::abs(_moveThreshold);
        SetIdleAlpha();
    }
}

std::optional<float> DynamicJoystick::FollowThreshold() const {
    // No threshold means that the ring stays where it was pressed. Otherwise it trails the finger
    // once the input is longer than the threshold.
    return _actAsFloatingJoystick ? std::nullopt : std::optional(_moveThreshold);
}

void DynamicJoystick::SetAlphas(float background, float handle) const {
    Host::Ref<Host::Image>(Background().GetObject().Find<Host::Image>())->SetAlpha(background);
    Host::Ref<Host::Image>(Handle().GetObject().Find<Host::Image>())->SetAlpha(handle);
}

void VariableJoystick::Describe(Host::Fields& fields) {
    Joystick::Describe(fields);
    fields.Optional("moveThreshold", _moveThreshold);
    fields.Optional("joystickType", _joystickType);
}

void VariableJoystick::OnPointerDown(const Host::PointerEvent& event) {
    if (_joystickType != JoystickType::Fixed) {
        ShowRingUnder(event);
    }
    Joystick::OnPointerDown(event);
}

void VariableJoystick::Release() {
    // A fixed ring stays on screen between touches; the other modes show it only while pressed.
    if (_joystickType != JoystickType::Fixed) {
        ShowRing(false);
    }
    Joystick::Release();
}

void VariableJoystick::SetMode(JoystickType mode) {
    _joystickType = mode;
    if (mode == JoystickType::Fixed) {
        ShowRingAt(_fixedPosition);
    } else {
        ShowRing(false);
    }
}

void VariableJoystick::OnStart() {
    Joystick::OnStart();
    // The position laid out in the scene is saved before SetMode, which puts a fixed ring back
    // there. Later presses in other modes move the ring, so it could not be recovered then.
    _fixedPosition = Background().AnchoredPosition();
    SetMode(_joystickType);
}

std::optional<float> VariableJoystick::FollowThreshold() const {
    // Only the dynamic mode drags the ring along; a floating ring stays where the press placed it.
    return _joystickType == JoystickType::Dynamic ? std::optional(_moveThreshold) : std::nullopt;
}

} // namespace Karvel::Scripts::Services::Input
