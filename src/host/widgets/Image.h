#pragma once

#include "host/widgets/Graphic.h"
#include "host/widgets/Sprite.h"

namespace Host {

/// A tinted picture, or without one a plain colour.
class Image final : public Graphic {
public:
    /// How a picture without borders meets a rectangle of another shape.
    enum class Fit { Contain, Cover, Stretch };
    /// Which way the shown part grows with the fill amount; Radial runs clockwise from the top.
    enum class Fill { Right, Left, Up, Down, Radial };

    /// Fields: sprite, fit, borderScale, fill, and those of Graphic.
    void Describe(Fields& fields) override;

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    void Paint(Painter& painter) override;

private:
    void PaintWhole(Painter& painter, const Rect& rect) const;
    void PaintSliced(Painter& painter, const Rect& rect) const;

    const Sprite* _sprite = nullptr;
    Fit _fit = Fit::Contain;
    float _borderScale = 1;
    Fill _fill = Fill::Right;
    float _fillAmount = 1;
};

} // namespace Host
