/*
 * Turns a list of points into either a smooth tube or a row of dots. The tube follows a spline
 * through the points: PointAt gives its centre line, and rings of vertices around it are joined by
 * quads and closed with a ball at each end. Dots lie on the straight lines between the points and
 * move with time. Width and colour are looked up by the fraction of the way along, from 0 to 1, in
 * both styles.
 */
#include "host/render/LineRenderer.h"

#include <fmt/format.h>

#include "host/Host.h"
#include "host/base/Fault.h"
#include "host/content/Fields.h"
#include "host/engine/Time.h"
#include "host/render/meshes/GeometryWriter.h"
#include "host/render/meshes/Stamps.h"

namespace Host {

namespace {

constexpr int TubeSides = 7;
constexpr int ShadowSides = 4;
/// Spans are divided until a tube has about this many steps.
constexpr int SmoothSteps = 20;
constexpr int MostStepsPerSpan = 6;
constexpr float TangentReach = 0.01f;
/// Covers the width, and the spline's swing beyond its points.
constexpr float ExtentMargin = 0.5f;

Vec3 AnyPerpendicular(const Vec3& direction) {
    // The cross product with Up vanishes for a direction close to vertical, so Right takes its
    // place there.
    return Normalized(Cross(direction, std::abs(direction.y) < 0.9f ? Up : Right));
}

} // namespace

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("points", _points);
    fields.Optional("style", _style);
    fields.Optional("width", _width);
    fields.Optional("color", _color);
    fields.Optional("tipBulb", _tipBulb);
    fields.Optional("dotSpeed", _dotSpeed);
    // WriteDots steps forward by this distance, and its loop would not end if the step were 0 or
    // negative.
    if (fields.Optional("dotSpacing", _dotSpacing) && _dotSpacing <= 0) {
        fields.Fail("dotSpacing must be above 0");
    }
}

void LineRenderer::SetPointCount(int count) {
    _points.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPoint(int index, const Vec3& point) {
    if (index < 0 || index >= PointCount()) {
        throw Fault(fmt::format("{}: a line of {} points has no point {}", GetObject().Path(), PointCount(), index));
    }
    _points[static_cast<std::size_t>(index)] = point;
}

Extent LineRenderer::WorldExtent() const {
    Extent extent;
    if (_points.size() >= 2) {
        // The radius is sampled at the two ends only, so a width that bulges in between has to fit
        // into the margin. With fewer than two points the extent stays empty.
        const Vec3 margin(std::max(RadiusAt(0), RadiusAt(1)) + ExtentMargin);
        for (const Vec3& point : _points) {
            extent.Add({point - margin, point + margin});
        }
    }
    return extent;
}

void LineRenderer::Write(GeometryWriter& writer) const {
    if (_style == LineStyle::Dots) {
        WriteDots(writer);
    } else {
        WriteTube(writer, TubeSides, SmoothSteps, Stamps::Ball());
    }
}

void LineRenderer::WriteShadow(GeometryWriter& writer) const {
    // Dots cast no shadow, and a tube casts one from a coarser copy with fewer sides and steps.
    if (_style == LineStyle::Tube) {
        WriteTube(writer, ShadowSides, SmoothSteps / 2, Stamps::SmallBall());
    }
}

void LineRenderer::WriteTube(GeometryWriter& writer, int sides, int wantedSteps, const MeshData& ball) const {
    // Has room for TubeSides entries, so sides must not be more than that.
    std::array<Vec2, TubeSides> circle;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
        circle[static_cast<std::size_t>(side)] = {std::cos(angle), std::sin(angle)};
    }

    // Needs at least two points, since spans is a divisor in the next line.
    const int spans = PointCount() - 1;
    // Every span gets the same whole number of steps, so rings fall on the points themselves. With
    // 20 wanted, 3 spans get 6 each, 18 in all; a single span is held to 6, and 30 spans get 1
    // each.
    const int steps = spans * Clamp(wantedSteps / spans, 1, MostStepsPerSpan);
    const auto count = static_cast<std::uint32_t>(sides);
    Vec3 tangent = Forward;
    Vec3 across = Zero;
    for (int step = 0; step <= steps; ++step) {
        const float fraction = static_cast<float>(step) / static_cast<float>(steps);
        // The direction comes from a point slightly behind and one slightly ahead. PointAt clamps
        // at the ends, so there only one side counts.
        const Vec3 heading = Normalized(PointAt(fraction + TangentReach) - PointAt(fraction - TangentReach));
        // Where points coincide there is no heading, and the last known direction is kept.
        tangent = heading == Zero ? tangent : heading;
        // Each ring keeps as close to the one before as it can, so that the tube does not twist.
        across = Normalized(across - tangent * Dot(across, tangent));
        // Zero on the first ring, and whenever the line turns exactly into the old direction; any
        // perpendicular will do as a new start.
        across = across == Zero ? AnyPerpendicular(tangent) : across;
        const Vec3 above = Cross(tangent, across);

        const Vec3 center = PointAt(fraction);
        const float radius = RadiusAt(fraction);
        const Color color = _color.Evaluate(fraction);
        const std::uint32_t ring = writer.VertexCount();
        for (std::uint32_t side = 0; side < count; ++side) {
            const Vec3 normal = across * circle[side].x + above * circle[side].y;
            writer.AddVertex({center + normal * radius, normal, {0, fraction}, color});
            if (step > 0) {
                const std::uint32_t next = (side + 1) % count;
                // Joins this ring to the one before, with next wrapping round to close the tube.
                // With 7 sides and ring at 14, side 6 gives 13, 7, 14 and 20. Except on the last
                // side, ring + next is a vertex that is added only in the next turn.
                writer.AddQuad(ring - count + side, ring - count + next, ring + next, ring + side);
            }
        }
    }
    // The balls close the open ends; their scale is a diameter, hence twice the radius.
    writer.Stamp(Stamps::SmallBall(), Compose(_points.front(), Identity, Vec3(2 * RadiusAt(0))), _color.Evaluate(0));
    writer.Stamp(ball, Compose(_points.back(), Identity, Vec3(2 * RadiusAt(1) * _tipBulb)), _color.Evaluate(1));
}

void LineRenderer::WriteDots(GeometryWriter& writer) const {
    float length = 0;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        length += Distance(_points[i - 1], _points[i]);
    }

    // Only the remainder matters, as the pattern repeats after one spacing. At speed 2 and spacing
    // 0.5, time 1.1 gives 2.2 and so a first dot at 0.2, then 0.7, 1.2 and so on.
    float next = glm::mod(Time::Now() * _dotSpeed, _dotSpacing);
    float spanStart = 0;
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const float span = Distance(_points[i - 1], _points[i]);
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): dots are spaced by distance, always above 0
        for (; next < spanStart + span; next += _dotSpacing) {
            // Travelling dots grow at the start and shrink at the end instead of popping.
            const float growth = _dotSpeed == 0 ? 1 : Clamp01(std::min(next, length - next) / _dotSpacing);
            // next carries on from span to span, so the spacing holds across corners. A span of
            // length 0 never enters the loop, which keeps this division valid.
            const Vec3 center = Lerp(_points[i - 1], _points[i], (next - spanStart) / span);
            writer.Stamp(Stamps::Disc(), Compose(center, Identity, Vec3(2 * RadiusAt(next / length) * growth)),
                         _color.Evaluate(next / length));
        }
        spanStart += span;
    }
}

/// On the Catmull-Rom spline through the points.
Vec3 LineRenderer::PointAt(float fraction) const {
    const int last = PointCount() - 1;
    const float place = Clamp01(fraction) * static_cast<float>(last);
    // The end belongs to the last span: with 4 points, fraction 1 gives place 3, span 2 and t = 1.
    const int span = std::min(static_cast<int>(place), last - 1);
    const auto point = [this](int index) { return _points[static_cast<std::size_t>(index)]; };
    const Vec3 from = point(span);
    const Vec3 to = point(span + 1);
    const Vec3 chord = to - from;
    // The slope at an inner point is half the way between its neighbours, the same for both spans
    // that meet there, so the curve has no kink. The end points have one neighbour and use the
    // chord.
    const Vec3 leaving = span > 0 ? (to - point(span - 1)) / 2.0f : chord;
    const Vec3 arriving = span + 1 < last ? (point(span + 2) - from) / 2.0f : chord;
    const float t = place - static_cast<float>(span);
    // A cubic that starts at from when t is 0; at t = 1 the slopes cancel out and from + chord,
    // which is to, remains.
    return from +
           t * (leaving + t * (3.0f * chord - 2.0f * leaving - arriving + t * (leaving + arriving - 2.0f * chord)));
}

float LineRenderer::RadiusAt(float fraction) const {
    return _width.Evaluate(fraction) * _widthMultiplier / 2;
}

} // namespace Host
