/*
 * Turns authored points into a smooth curve and finds positions along it by distance travelled.
 * Describe reads the points and has Flatten store samples with their running distance; PointAt
 * then searches those samples. Samples and distances are in local space, and the transform is
 * applied at each query, so the path follows its object.
 */
#include "host/animation/BezierPath.h"

#include <algorithm>

#include "host/content/Fields.h"

namespace Host {
namespace {

constexpr int SamplesPerSegment = 16;
/// How far a control point lies from its anchor, as a fraction of the segment.
constexpr float HandleLength = 1.0f / 3;

Vec3 CubicBezier(const Vec3& from, const Vec3& leaving, const Vec3& arriving, const Vec3& to, float t) {
    const float u = 1 - t;
    return from * (u * u * u) + leaving * (3 * u * u * t) + arriving * (3 * u * t * t) + to * (t * t * t);
}

/// The path passes a point halfway between the direction it comes from and the one it goes to.
Vec3 HeadingAt(const std::vector<Vec3>& points, std::size_t i) {
    // An end point has one neighbour, so the missing direction counts as zero and the other
    // decides the heading.
    const Vec3 in = i > 0 ? Normalized(points[i] - points[i - 1]) : Zero;
    const Vec3 out = i + 1 < points.size() ? Normalized(points[i + 1] - points[i]) : Zero;
    return Normalized(in + out);
}

} // namespace

void BezierPath::Describe(Fields& fields) {
    std::vector<Vec3> points;
    fields.Required("points", points);
    if (points.size() < 2) {
        fields.Fail("a path needs at least two points");
    }
    Flatten(points);
}

void BezierPath::Flatten(const std::vector<Vec3>& points) {
    _samples = {{points.front(), 0}};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // On a straight segment, thirds give even steps: from 0 to 9 the control points are 3 and
        // 6, and t = 0.5 gives 4.5.
        const float handle = Distance(points[i], points[i + 1]) * HandleLength;
        const Vec3 leaving = points[i] + HeadingAt(points, i) * handle;
        const Vec3 arriving = points[i + 1] - HeadingAt(points, i + 1) * handle;
        // Step 0 would repeat the last sample before it, so three points give 1 + 2 * 16 = 33
        // samples.
        for (int step = 1; step <= SamplesPerSegment; ++step) {
            const Vec3 point =
                CubicBezier(points[i], leaving, arriving, points[i + 1], static_cast<float>(step) / SamplesPerSegment);
            _samples.push_back({point, _samples.back().distance + Distance(_samples.back().point, point)});
        }
    }
}

Vec3 BezierPath::PointAt(float fraction) const {
    const float distance = Clamp01(fraction) * _samples.back().distance;
    const auto after = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    // The first sample lies at distance 0, which is never above the one sought, so a previous
    // sample exists.
    const Sample& before = *std::prev(after);
    if (after == _samples.end()) {
        return GetTransform().TransformPoint(before.point);
    }
    // The search makes the later distance strictly greater, so the divisor is above 0.
    const float beyond = (distance - before.distance) / (after->distance - before.distance);
    return GetTransform().TransformPoint(Lerp(before.point, after->point, beyond));
}

} // namespace Host
