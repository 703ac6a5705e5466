#include "host/widgets/Button.h"

#include "host/content/Fields.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/WidgetQueries.h"

namespace Host {

void Button::Describe(Fields& fields) {
    fields.Optional("padding", _padding);
    fields.Optional("pressedTint", _pressedTint);
}

void Button::Modify(WidgetState& state, const Canvas& /*canvas*/) const {
    if (_isPressed) {
        state.tint = state.tint * _pressedTint;
    }
}

bool Button::TakesTouchAt(const Vec2& point) const {
    return GetRectTransform().LocalRect().Grown(_padding).Contains(point);
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    _isPressed = _interactable;
}

void Button::OnPointerUp(const PointerEvent& event) {
    // A button that something has covered since the finger went down, such as a blocker, is not clicked.
    if (std::exchange(_isPressed, false) && _interactable && Widgets::TouchTakerAt(event.position) == &GetObject()) {
        Clicked.Raise();
    }
}

} // namespace Host
