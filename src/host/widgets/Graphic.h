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

    /// Whether it swallows the touches on its rectangle, however transparent it is.
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }
    bool TakesTouchAt(const Vec2& point) const override;

private:
    Color _color;
    bool _blocksTouches = false;
};

} // namespace Host
