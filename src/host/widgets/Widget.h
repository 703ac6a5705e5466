#pragma once

#include "host/math/Color.h"
#include "host/scene/Component.h"
#include "host/widgets/Rect.h"

namespace Host {

class Canvas;
class Painter;
class RectTransform;

/// What a widget hands down to its own object and everything below it.
struct WidgetState {
    Color tint;
    /// In the canvas's space.
    Rect clip;
    bool takesTouches = true;
};

/// A component that takes part in a canvas: it paints, takes touches, or changes how those below it do.
class Widget : public Component {
public:
    /// Its object's rectangle, or else the nearest one above.
    RectTransform& GetRectTransform() const;

    virtual void Modify(WidgetState& /*state*/, const Canvas& /*canvas*/) const {}
    virtual void Paint(Painter& /*painter*/) {}
    /// Whether a touch at this point of the object's space ends here.
    virtual bool TakesTouchAt(const Vec2& /*point*/) const { return false; }

private:
    mutable Ref<RectTransform> _rectTransform;
};

} // namespace Host
