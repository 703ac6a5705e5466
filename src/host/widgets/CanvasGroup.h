#pragma once

#include "host/widgets/Widget.h"

namespace Host {

/// Fades its object and everything below it, or takes them out of the finger's reach.
class CanvasGroup final : public Widget {
public:
    /// Fields: alpha, interactable, takesTouches.
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// False keeps the buttons below from being clicked; they still swallow touches.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void Modify(WidgetState& state, const Canvas& canvas) const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    /// False lets touches pass through.
    bool _takesTouches = true;
};

} // namespace Host
