#pragma once

#include "host/widgets/Widget.h"

namespace Host {

/// Fades its object and everything below it, or takes them out of the finger's reach.
class CanvasGroup final : public Widget {
public:
    /// Fields: alpha, takesTouches.
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    void Modify(WidgetState& state, const Canvas& canvas) const override;

private:
    float _alpha = 1;
    /// False lets touches pass through.
    bool _takesTouches = true;
};

} // namespace Host
