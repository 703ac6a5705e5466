#pragma once

#include "host/render/Renderer.h"

namespace Host {

class Sprite;

/// Draws an unlit picture in its object's xy plane, visible from both sides.
class SpriteRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    Extent WorldExtent() const override;
    void Write(GeometryWriter& writer) const override;
    Surface GetSurface() const override;
    const Sprite* GetSprite() const override { return _sprite; }

private:
    Vec2 Corner(const Vec2& fraction) const { return (fraction - _pivot) * _size; }

    const Sprite* _sprite = nullptr;
    Color _color = White;
    Vec2 _size{1};
    Vec2 _pivot{0.5f};
};

} // namespace Host
