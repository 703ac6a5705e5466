#pragma once

#include <span>

#include "host/math/Math.h"

namespace Host {

/// A box along the world's axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Between(const Vec3& a, const Vec3& b) { return {glm::min(a, b), glm::max(a, b)}; }

    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Swept(const Vec3& motion) const { return Joined({min + motion, max + motion}); }

    /// Levels are long in z, so that axis rules out the most.
    bool Overlaps(const Bounds& other) const {
        return min.z <= other.max.z && max.z >= other.min.z && min.x <= other.max.x && max.x >= other.min.x &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// A convex solid at a place in the world. A sphere is a capsule without length.
struct Shape {
    enum class Kind { Box, Capsule, Hull };

    static Shape Sphere(const Vec3& center, float radius) {
        return {.kind = Kind::Capsule, .center = center, .radius = radius};
    }

    /// From a capsule's centre to the centre of its upper cap.
    Vec3 HalfAxis() const { return rotation * Vec3(0, halfLength, 0); }
    /// The point farthest along a direction, before the rounding by the radius; both are in the shape's own frame.
    Vec3 LocalSupport(const Vec3& direction) const;
    Bounds GetBounds() const;
    float Volume() const;
    /// Roughly the distance from the centre to the nearest face.
    float InnerRadius() const;

    Kind kind = Kind::Box;
    Vec3 center = Zero;
    Quat rotation = Identity;
    /// Half of a box's size, or the scale of a hull's points.
    Vec3 extents = Zero;
    float radius = 0;
    float halfLength = 0;
    std::span<const Vec3> points{};
};

} // namespace Host
