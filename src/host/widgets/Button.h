#pragma once

#include "host/events/Event.h"
#include "host/widgets/Pointer.h"
#include "host/widgets/Widget.h"

namespace Host {

/// Is clicked when a finger goes down and lifts again on its rectangle. It swallows touches even while it is not
/// interactable.
class Button final : public Widget, public IPointerHandler {
public:
    /// Fields: padding, pressedTint.
    void Describe(Fields& fields) override;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void Modify(WidgetState& state, const Canvas& canvas) const override;
    bool TakesTouchAt(const Vec2& point) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Event<> Clicked;

private:
    void OnDisable() override { _isPressed = false; }

    bool _interactable = true;
    float _padding = 0;
    Color _pressedTint{0.86f, 0.86f, 0.9f, 1};
    bool _isPressed = false;
};

} // namespace Host
