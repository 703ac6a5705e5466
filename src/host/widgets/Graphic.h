#pragma once

#include "host/widgets/Widget.h"

namespace Host {

/// A widget with a colour: an image or a text.
class Graphic : public Widget {
public:
    /// Fields: color, blocksTouches.
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool TakesTouchAt(const Vec2& point) const override;

private:
    Color _color;
    /// Whether it swallows the touches on its rectangle, however transparent it is.
    bool _blocksTouches = false;
};

} // namespace Host
