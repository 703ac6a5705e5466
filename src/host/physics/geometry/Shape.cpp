/*
 * Works out support points, bounds and sizes for boxes, capsules and hulls. Box and capsule share
 * formulas, which relies on the fields that a kind does not use being zero. A hull is read point
 * by point, scaled by its extents, and needs at least one point.
 */
#include "host/physics/geometry/Shape.h"

namespace Host {
namespace {

Bounds HullBounds(const Shape& hull, const Quat& rotation) {
    const Vec3 first = rotation * (hull.points.front() * hull.extents);
    Bounds bounds{first, first};
    for (const Vec3& point : hull.points) {
        const Vec3 turned = rotation * (point * hull.extents);
        bounds = bounds.Joined({turned, turned});
    }
    return bounds;
}

/// Half the size of the box round the shape, in its own frame.
Vec3 HalfSize(const Shape& shape) {
    if (shape.kind == Shape::Kind::Hull) {
        const Bounds bounds = HullBounds(shape, Identity);
        return (bounds.max - bounds.min) / 2.0f;
    }
    return shape.extents + Vec3(0, shape.halfLength, 0) + shape.radius;
}

} // namespace

Vec3 Shape::LocalSupport(const Vec3& direction) const {
    if (kind == Kind::Hull) {
        // Scaling the direction once ranks the points as scaling each of them would.
        const Vec3 scaled = direction * extents;
        return *std::ranges::max_element(points, {}, [&](const Vec3& point) { return Dot(point, scaled); }) * extents;
    }
    return {std::copysign(extents.x, direction.x), std::copysign(extents.y + halfLength, direction.y),
            std::copysign(extents.z, direction.z)};
}

Bounds Shape::GetBounds() const {
    if (kind == Kind::Hull) {
        const Bounds bounds = HullBounds(*this, rotation);
        return {center + bounds.min, center + bounds.max};
    }
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each axis adds its half size as seen along the world's axes. Extents (2, 1, 1) turned by 90
    // degrees about y reach (1, 1, 2).
    const Vec3 reach = glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * (extents.y + halfLength) +
                       glm::abs(axes[2]) * extents.z + radius;
    return {center - reach, center + reach};
}

float Shape::Volume() const {
    if (kind == Kind::Capsule) {
        // A cylinder between the cap centres plus one whole sphere.
        return Pi * radius * radius * (2 * halfLength + radius * 4 / 3);
    }
    // A hull counts as the box round it, which is never less than its true volume.
    const Vec3 size = HalfSize(*this) * 2.0f;
    return size.x * size.y * size.z;
}

float Shape::InnerRadius() const {
    const Vec3 half = HalfSize(*this);
    return std::min({half.x, half.y, half.z});
}

} // namespace Host
