#pragma once

#include "host/physics/geometry/Separation.h"

namespace Host {

/// A shape as seen from one origin, ready for any number of rays.
class RayTarget {
public:
    RayTarget(const Shape& shape, const Vec3& origin);

    /// The direction has length 1. Nothing is hit from inside the shape.
    std::optional<Impact> Cast(const Vec3& direction, float maxDistance) const;
    /// The same without the surface's details: the distance of the hit, or maxDistance.
    float Reach(const Vec3& direction, float maxDistance) const;

private:
    float DistanceToBox(const Vec3& localDirection) const;
    float DistanceToCapsule(const Vec3& localDirection) const;
    Vec3 LocalNormalAt(const Vec3& localPoint) const;

    const Shape& _shape;
    Vec3 _origin;
    glm::mat3 _toLocal;
    Vec3 _localOrigin;
};

} // namespace Host
