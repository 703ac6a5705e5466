#pragma once

#include "host/math/Math.h"

namespace Host {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(const Vec2& centre, const Vec2& size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    /// The point at these fractions of the width and the height.
    Vec2 At(const Vec2& fractions) const { return min + Size() * fractions; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }

    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    /// The upright rectangle around this one's transformed corners.
    Rect Transformed(const Mat4& matrix) const {
        const Vec2 half = Size() * 0.5f;
        const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
        return Around(matrix * Vec4(Centre(), 0, 1), reach * 2.0f);
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Host
