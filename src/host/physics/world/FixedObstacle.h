#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "host/physics/world/SimulatedShape.h"

namespace Host {

/// A static or kinematic collider as the simulated bodies meet it: something that they cannot move.
class FixedObstacle {
public:
    FixedObstacle(ColliderProxy& collider, PhysicsWorld& world);

    /// Joins the simulation, or follows the collider in it.
    void Place();
    void Withdraw();

private:
    bool IsPlaced() const { return _object.getBroadphaseHandle() != nullptr; }
    /// Wakes the sleeping bodies to which it makes a difference whether it is the one shape or the other.
    void WakeAffected(const Shape& before, const Shape* after) const;

    ColliderProxy& _collider;
    PhysicsWorld& _world;
    SimulatedShape _shape;
    Shape _placed;
    btCollisionObject _object;
};

} // namespace Host
