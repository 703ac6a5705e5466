/*
 * Puts a collider that bodies cannot move into the simulation, and keeps it in step with the
 * collider's shape. Place both adds and updates, telling the two apart by the broadphase handle.
 * Moving or withdrawing it wakes the sleeping bodies whose contact with it changes, since they
 * would not notice by themselves.
 */
#include "host/physics/world/FixedObstacle.h"

#include "host/physics/geometry/BulletMath.h"
#include "host/physics/world/BodyProxy.h"
#include "host/physics/world/PhysicsWorld.h"
#include "host/physics/world/Simulation.h"

namespace Host {
namespace {

constexpr float NoticeableShift = 0.0005f;

} // namespace

FixedObstacle::FixedObstacle(ColliderProxy& collider, PhysicsWorld& world) : _collider(collider), _world(world) {
    // A contact multiplies the values of its two sides, so these leave the choice to the body.
    _object.setFriction(1);
    _object.setRestitution(1);
    // Bullet skips a pair in which neither side is active, so sleeping bodies cost nothing against
    // it.
    _object.setActivationState(ISLAND_SLEEPING);
}

void FixedObstacle::Place() {
    const Shape& shape = _collider.GetShape();
    if (!IsPlaced() || !_shape.Fits(shape)) {
        _object.setCollisionShape(&_shape.Build(_collider));
    }
    _object.setWorldTransform(ToBullet(shape.center, shape.rotation));
    if (IsPlaced()) {
        _world.GetSimulation().UpdateBounds(_object);
        WakeAffected(_placed, &shape);
    } else {
        _world.GetSimulation().Add(_object, LayerMask::Of(_collider.GetLayer()), _collider.Meets());
    }
    // Set last, because WakeAffected needs the shape from before the move.
    _placed = shape;
}

void FixedObstacle::Withdraw() {
    if (IsPlaced()) {
        _world.GetSimulation().Remove(_object);
        WakeAffected(_placed, nullptr);
    }
}

void FixedObstacle::WakeAffected(const Shape& before, const Shape* after) const {
    const Bounds reach = before.GetBounds().Joined(_collider.GetBounds()).Grown(TouchDistance);
    _world.Index().ForEachSolid(reach, _collider.Meets() & _world.BodyLayers(), [&](const ColliderProxy& other) {
        if (!other.Body() || !other.Body()->IsSleeping()) {
            return;
        }
        const auto gapTo = [&](const Shape& shape) {
            // Gaps beyond touching count as equal: moving from 3 to 2 away compares 0.05 with 0.05
            // and wakes nobody, while withdrawing from a gap of 0.01 differs by 0.04 and does.
            return std::min(Separate(other.GetShape(), shape).distance, TouchDistance);
        };
        if (std::abs(gapTo(before) - (after ? gapTo(*after) : TouchDistance)) > NoticeableShift) {
            other.Body()->Wake();
        }
    });
}

} // namespace Host
