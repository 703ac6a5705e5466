#include "host/widgets/Button.h"

#include "host/content/Fields.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/WidgetQueries.h"

namespace Host {

void Button::Describe(Fields& fields) {
    fields.Optional("interactable", _interactable);
    fields.Optional("padding", _padding);
    fields.Optional("pressedTint", _pressedTint);
}

bool Button::AcceptsClicks() const {
    for (const Object* object = &GetObject(); object; object = object->Parent()) {
        const auto* group = object->Find<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) {
            return false;
        }
    }
    return _interactable;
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
    _isPressed = AcceptsClicks();
}

void Button::OnPointerUp(const PointerEvent& event) {
    // A button that something has covered since the finger went down, such as a blocker, is not clicked.
    if (std::exchange(_isPressed, false) && AcceptsClicks() && Widgets::TouchTakerAt(event.position) == &GetObject()) {
        Clicked.Raise();
    }
}

} // namespace Host
