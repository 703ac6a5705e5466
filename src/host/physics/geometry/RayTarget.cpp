/*
 * Finds where rays from one origin enter a box, a capsule or a hull. The constructor turns the
 * origin into the shape's frame once, and each ray then turns only its direction. Reach solves
 * boxes and capsules directly and Cast adds normal and point to its distance; for hulls it is the
 * other way round, as Reach asks Cast, which sweeps a sphere of radius 0. The shape is held by
 * reference and has to outlive the target.
 */
#include "host/physics/geometry/RayTarget.h"

namespace Host {
namespace {

// As infinity, a miss loses to any hit in std::min and is cut to maxDistance by Reach.
constexpr float Miss = std::numeric_limits<float>::infinity();

/// How far along a ray it comes within a radius of zero; the direction may be shorter than 1.
float DistanceToRound(const Vec3& origin, const Vec3& direction, float radius) {
    // Solves a*t*t + 2*b*t + c = 0 for the nearer root, in a form that does not divide by a. From
    // 5 away, straight at radius 1: b = -5, c = 24, discriminant 1, so 24 / (1 + 5) = 4.
    const float a = SqrLength(direction);
    const float b = Dot(origin, direction);
    const float c = SqrLength(origin) - radius * radius;
    const float discriminant = b * b - a * c;
    // A negative c means a start inside; b is not negative when the ray leads away or has no
    // length in this plane.
    return c < 0 || b >= 0 || discriminant < 0 ? Miss : c / (std::sqrt(discriminant) - b);
}

Vec3 FromCapsuleAxis(const Vec3& point, float halfLength) {
    return WithY(point, point.y - Clamp(point.y, -halfLength, halfLength));
}

} // namespace

RayTarget::RayTarget(const Shape& shape, const Vec3& origin)
    : _shape(shape),
      _origin(origin),
      _toLocal(glm::mat3_cast(glm::conjugate(shape.rotation))),
      _localOrigin(_toLocal * (origin - shape.center)) {}

std::optional<Impact> RayTarget::Cast(const Vec3& direction, float maxDistance) const {
    if (_shape.kind == Shape::Kind::Hull) {
        const Shape point = Shape::Sphere(_origin, 0);
        // Sweep would report a start inside the hull as a hit at 0, so that case is sorted out
        // first.
        return Separate(point, _shape).distance < 0 ? std::nullopt : Sweep(point, direction, maxDistance, _shape);
    }
    // Asking without a limit keeps a miss apart from a hit at exactly maxDistance.
    const float distance = Reach(direction, Miss);
    if (distance == Miss || distance > maxDistance) {
        return std::nullopt;
    }
    const Vec3 normal = LocalNormalAt(_localOrigin + _toLocal * direction * distance);
    return Impact{distance, _shape.rotation * normal, _origin + direction * distance};
}

float RayTarget::Reach(const Vec3& direction, float maxDistance) const {
    if (_shape.kind == Shape::Kind::Hull) {
        const auto impact = Cast(direction, maxDistance);
        return impact ? impact->distance : maxDistance;
    }
    const Vec3 local = _toLocal * direction;
    return std::min(maxDistance, _shape.kind == Shape::Kind::Box ? DistanceToBox(local) : DistanceToCapsule(local));
}

// The ray is inside the box while it is between both faces of each axis: after the last entry and
// before the first exit. With extent 1, from z = -5 along +z, entry is 4 and exit 6.
float RayTarget::DistanceToBox(const Vec3& localDirection) const {
    float entry = -Miss;
    float exit = Miss;
    for (int axis = 0; axis < 3; ++axis) {
        const float extent = _shape.extents[axis];
        if (localDirection[axis] != 0) {
            const float toFront = std::copysign(extent, -localDirection[axis]);
            entry = std::max(entry, (toFront - _localOrigin[axis]) / localDirection[axis]);
            exit = std::min(exit, (-toFront - _localOrigin[axis]) / localDirection[axis]);
        } else if (std::abs(_localOrigin[axis]) > extent) {
            return Miss;
        }
    }
    // A negative entry means that the ray starts inside the box or has it behind.
    return entry >= 0 && entry <= exit ? entry : Miss;
}

float RayTarget::DistanceToCapsule(const Vec3& localDirection) const {
    const float radius = _shape.radius;
    if (SqrLength(FromCapsuleAxis(_localOrigin, _shape.halfLength)) < radius * radius) {
        return Miss;
    }
    // Only the direction across the axis counts here, but the result is still a distance along the
    // whole ray. Hits beyond the straight part are left to the caps.
    const float side = DistanceToRound(Flat(_localOrigin), Flat(localDirection), radius);
    if (side != Miss && std::abs(_localOrigin.y + localDirection.y * side) <= _shape.halfLength) {
        return side;
    }
    const Vec3 cap(0, _shape.halfLength, 0);
    return std::min(DistanceToRound(_localOrigin - cap, localDirection, radius),
                    DistanceToRound(_localOrigin + cap, localDirection, radius));
}

Vec3 RayTarget::LocalNormalAt(const Vec3& localPoint) const {
    if (_shape.kind == Shape::Kind::Capsule) {
        return Normalized(FromCapsuleAxis(localPoint, _shape.halfLength));
    }
    // On the surface, the face that was hit has the value nearest to zero and the other axes are
    // negative. On an edge, y wins over x and x over z.
    const Vec3 outside = glm::abs(localPoint) - _shape.extents;
    const int axis = outside.y >= std::max(outside.x, outside.z) ? 1 : (outside.x >= outside.z ? 0 : 2);
    Vec3 normal = Zero;
    normal[axis] = std::copysign(1.0f, localPoint[axis]);
    return normal;
}

} // namespace Host
