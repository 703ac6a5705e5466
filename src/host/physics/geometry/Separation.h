#pragma once

#include <optional>

#include "host/physics/geometry/Shape.h"

namespace Host {

/// How a shape stands to an obstacle.
struct Separation {
    /// Negative by the depth where they overlap.
    float distance;
    /// Points away from the obstacle.
    Vec3 normal;
    /// The nearest point of the obstacle.
    Vec3 point;
};

Separation Separate(const Shape& shape, const Shape& obstacle);

/// The same for a capsule from one point to another, in the frame of a box.
Separation SeparateFromBox(const Vec3& from, const Vec3& to, float radius, const Vec3& extents);

/// Where a moving shape or a ray first meets an obstacle.
struct Impact {
    float distance;
    Vec3 normal;
    Vec3 point;
};

/// Moves a shape along a direction of length 1 until only the gap is left. One that is moving away never hits.
std::optional<Impact> Sweep(Shape shape, const Vec3& direction, float maxDistance, const Shape& obstacle,
                            float gap = 0);

} // namespace Host
