/*
 * Converts a finger's screen position into a direction and moves the knob to match. A press is
 * handled as a first drag, and each drag recomputes the input from the ring's current centre.
 * Release zeroes the input and centres the knob. Variants move or hide the ring around these steps
 * and may supply a threshold that makes it follow the finger.
 */
#include "services/input/Joystick.h"

#include "host/widgets/Canvas.h"

namespace Karvel::Scripts::Services::Input {

namespace {

/// Half of one of the eight sectors that snapping makes, in degrees.
constexpr float SnapMargin = 22.5f;

/// The sign of one component of the input, or 0 where the input points mostly along the other axis.
float Snap(float value, float other) {
    // The tangent is about 0.414. For the input (0.3, 0.8), x is below 0.331 and becomes 0, while
    // y becomes 1. For (0.6, 0.8) both become 1, which gives a length of about 1.41.
    return std::abs(value) < std::abs(other) * std::tan(SnapMargin * Host::DegToRad) ? 0 : glm::sign(value);
}

} // namespace

void Joystick::Describe(Host::Fields& fields) {
    fields.Optional("handleRange", _handleRange);
    fields.Optional("deadZone", _deadZone);
    fields.Optional("axisOptions", _axisOptions);
    fields.Optional("snapX", _snapX);
    fields.Optional("snapY", _snapY);
    fields.Required("background", _background);
    fields.Required("handle", _handle);
}

float Joystick::Horizontal() const {
    return _snapX ? Snap(_input.x, _input.y) : _input.x;
}

float Joystick::Vertical() const {
    return _snapY ? Snap(_input.y, _input.x) : _input.y;
}

Host::Vec2 Joystick::ScreenPointFor(const Host::Vec2& direction) const {
    // The inverse of the division in OnDrag; a zero direction gives the ring's centre.
    return Host::Vec2(_background->GetTransform().Position()) + direction * Radius() * Host::Canvas::ScaleFactor();
}

void Joystick::Release() {
    _isVisible = false;
    _input = Host::Vec2(0);
    _handle->SetAnchoredPosition(Host::Vec2(0));
}

void Joystick::OnPointerDown(const Host::PointerEvent& event) {
    _isVisible = true;
    OnDrag(event);
}

void Joystick::OnDrag(const Host::PointerEvent& event) {
    const Host::Vec2 radius = Radius();
    // The radius is in canvas units and the event in screen pixels, hence the scale factor. With a
    // radius of 100 and a scale of 2, a finger 100 pixels right of the centre gives 0.5.
    _input = (event.position - ScreenPointFor(Host::Vec2(0))) / (radius * Host::Canvas::ScaleFactor());
    if (_axisOptions == AxisOptions::Horizontal) {
        _input.y = 0;
    } else if (_axisOptions == AxisOptions::Vertical) {
        _input.x = 0;
    }

    const float magnitude = Host::Length(_input);
    const Host::Vec2 normalized = Host::Normalized(_input);
    // Runs after the unused axis is zeroed, so a horizontal joystick's ring follows only sideways.
    // With a threshold of 1, a length of 1.5 and a radius of 100, the ring moves 50 units.
    if (const auto threshold = FollowThreshold(); threshold && magnitude > *threshold) {
        _background->SetAnchoredPosition(_background->AnchoredPosition() +
                                         normalized * (magnitude - *threshold) * radius);
    }
    // Lengths just above the dead zone are not rescaled: with a zone of 0.2, the input jumps from
    // 0 to just over 0.2.
    if (magnitude <= _deadZone) {
        _input = Host::Vec2(0);
    } else if (magnitude > 1) {
        _input = normalized;
    }
    // The handle range changes only how far the knob travels, not the direction reported.
    _handle->SetAnchoredPosition(_input * radius * _handleRange);
}

void Joystick::OnStart() {
    _handleRange = std::abs(_handleRange);
    _deadZone = std::abs(_deadZone);
    if (!GetObject().FindInParents<Host::Canvas>()) {
        Host::Log::Error("The Joystick is not placed inside a canvas");
    }
    const Host::Vec2 centre(0.5f);
    // With the pivot in the middle, the ring's position is its centre, from which ScreenPointFor
    // and OnDrag measure.
    _background->SetPivot(centre);
    _handle->SetAnchors({centre, centre});
    _handle->SetPivot(centre);
    _handle->SetAnchoredPosition(Host::Vec2(0));
}

Host::RectTransform& Joystick::Background() const {
    return *_background;
}

Host::RectTransform& Joystick::Handle() const {
    return *_handle;
}

void Joystick::ShowRing(bool isShown) const {
    _background->GetObject().SetActive(isShown);
}

void Joystick::ShowRingAt(const Host::Vec2& anchoredPosition) const {
    _background->SetAnchoredPosition(anchoredPosition);
    ShowRing(true);
}

void Joystick::ShowRingUnder(const Host::PointerEvent& event) const {
    ShowRingAt(_background->ScreenToAnchored(event.position));
}

Host::Vec2 Joystick::Radius() const {
    return _background->Size() / 2.0f;
}

} // namespace Karvel::Scripts::Services::Input
