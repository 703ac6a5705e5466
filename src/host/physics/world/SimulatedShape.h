#pragma once

#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "host/physics/world/ColliderProxy.h"

namespace Host {

/// A collider's shape in the form that the simulation needs. Its address stays the same when it is resized.
class SimulatedShape {
public:
    /// Takes the collider's present size.
    btConvexShape& Build(ColliderProxy& collider);
    /// Whether it was built for a shape of this size.
    bool Fits(const Shape& shape) const;

    /// The collider behind a shape of the simulation, or behind that child of a compound one.
    static ColliderProxy& ColliderOf(const btCollisionShape& shape, int child);

private:
    btConvexShape& Emplace(const Shape& shape);

    std::variant<std::monostate, btBoxShape, btCapsuleShape, btConvexHullShape> _shape;
    Shape _builtFor;
};

} // namespace Host
