#pragma once

#include <span>
#include <vector>

#include "host/math/Curve.h"
#include "host/math/Gradient.h"
#include "host/render/Renderer.h"

namespace Host {

enum class LineStyle { Tube, Dots };

/// Draws a smooth, tapering tube with round ends through points in world space, or a row of flat dots along them.
class LineRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;

    std::span<const Vec3> Points() const { return _points; }
    int PointCount() const { return static_cast<int>(_points.size()); }
    void SetPointCount(int count);
    /// An index beyond the count is a fault.
    void SetPoint(int index, const Vec3& point);

    void SetWidthMultiplier(float multiplier) { _widthMultiplier = multiplier; }

    Extent WorldExtent() const override;
    void Write(GeometryWriter& writer) const override;
    void WriteShadow(GeometryWriter& writer) const override;

private:
    void WriteTube(GeometryWriter& writer, int sides, int wantedSteps, const MeshData& ball) const;
    void WriteDots(GeometryWriter& writer) const;
    Vec3 PointAt(float fraction) const;
    float RadiusAt(float fraction) const;

    std::vector<Vec3> _points;
    LineStyle _style = LineStyle::Tube;
    Curve _width{{Vec2(0, 0.2f)}};
    float _widthMultiplier = 1;
    Gradient _color;
    float _tipBulb = 1;
    float _dotSpacing = 0.7f;
    float _dotSpeed = 0;
};

} // namespace Host
