#pragma once

#include "host/math/Color.h"
#include "host/scene/Component.h"

namespace Host {

/// The eye, which looks along its object's z axis. While a VirtualCamera is active, that one moves it.
class Camera final : public Component {
public:
    /// The camera that was enabled last or, while none is, the first of any scene; null when there is none at all.
    static Camera* Main();

    void Describe(Fields& fields) override;

    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float fieldOfView) { _fieldOfView = fieldOfView; }

    /// (0, 0) is the bottom left of the screen and (1, 1) the top right; z is the distance in front of the camera.
    Vec3 WorldToViewportPoint(const Vec3& point) const;
    /// The same in screen pixels.
    Vec3 WorldToScreenPoint(const Vec3& point) const;

    /// From the world to clip space.
    Mat4 ViewProjection() const;
    /// The direction in which a point of the viewport is seen, one unit deep.
    Vec3 ViewportToDirection(const Vec2& point) const;

private:
    /// Half the width and height of the view at a depth of 1.
    Vec2 HalfView() const;

    void OnEnable() override;
    void OnDisable() override;

    Color _backgroundColor = Color::FromHex(0x8EC5F5);
    float _fieldOfView = 50;
};

} // namespace Host
