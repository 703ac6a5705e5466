/*
 * Builds a collider's Bullet shape inside a variant and leads from such a shape back to its
 * collider. Build stores the collider in the shape's user pointer, which ColliderOf reads, so the
 * collider must outlive the shape's use.
 */
#include "host/physics/world/SimulatedShape.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "host/physics/geometry/BulletMath.h"

namespace Host {
namespace {

constexpr float HullMargin = 0.01f;
constexpr float SizeTolerance = 0.0005f;

} // namespace

btConvexShape& SimulatedShape::Build(ColliderProxy& collider) {
    _builtFor = collider.GetShape();
    btConvexShape& built = Emplace(_builtFor);
    built.setUserPointer(&collider);
    return built;
}

bool SimulatedShape::Fits(const Shape& shape) const {
    return Distance(shape.extents, _builtFor.extents) + std::abs(shape.radius - _builtFor.radius) +
               std::abs(shape.halfLength - _builtFor.halfLength) <
           SizeTolerance;
}

ColliderProxy& SimulatedShape::ColliderOf(const btCollisionShape& shape, int child) {
    // The child index counts only for a compound; for a plain shape it is ignored.
    const btCollisionShape& part =
        shape.isCompound() ? *static_cast<const btCompoundShape&>(shape).getChildShape(child) : shape;
    return *static_cast<ColliderProxy*>(part.getUserPointer());
}

btConvexShape& SimulatedShape::Emplace(const Shape& shape) {
    if (shape.kind == Shape::Kind::Box) {
        return _shape.emplace<btBoxShape>(ToBullet(shape.extents));
    }
    if (shape.kind == Shape::Kind::Capsule) {
        // Bullet wants the whole distance between the centres of the two caps, so a half length of
        // 0.5 is passed as 1.
        return _shape.emplace<btCapsuleShape>(shape.radius, 2 * shape.halfLength);
    }
    auto& hull = _shape.emplace<btConvexHullShape>();
    hull.setMargin(HullMargin);
    for (const Vec3& point : shape.points) {
        // The false puts off recalculating the bounds for each point; recalcLocalAabb does it once
        // after the last.
        hull.addPoint(ToBullet(point * shape.extents), false);
    }
    hull.recalcLocalAabb();
    return hull;
}

} // namespace Host
