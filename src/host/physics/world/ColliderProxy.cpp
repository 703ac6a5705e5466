/*
 * Follows an enabled collider: which body it belongs to, where its shape is, and whether it stands
 * in the simulation as an obstacle. A moved transform merely marks the proxy stale and lists it in
 * the index, whose Refresh later calls the one here to measure it and pass the change on to the
 * body and the obstacle. An id of 0 means switched off, and turns MarkStale into a no-op.
 */
#include "host/physics/world/ColliderProxy.h"

#include "host/physics/CharacterController.h"
#include "host/physics/world/BodyProxy.h"
#include "host/physics/world/FixedObstacle.h"
#include "host/physics/world/PhysicsWorld.h"

namespace Host {

Collider* ColliderHandle::Get() const {
    Collider* target = collider.Get();
    // Enabling gives a new id, so a handle from an earlier spell no longer matches.
    return target && ColliderProxy::Of(*target).Id() == id ? target : nullptr;
}

ColliderProxy::ColliderProxy(Collider& collider, PhysicsWorld& world)
    : _collider(collider), _world(world), _isController(dynamic_cast<CharacterController*>(&collider) != nullptr) {}

ColliderProxy::~ColliderProxy() = default;

void ColliderProxy::Join() {
    // The id comes first because MarkStale ignores a collider without one; layer and trigger flag
    // must be set before Add, which picks the shelf by them.
    _id = _world.NextColliderId();
    _layer = _collider.GetLayer();
    _meets = Layers::Meeting(_layer);
    _isTrigger = _collider.IsTrigger();
    _world.Index().Add(*this);
    _collider.GetTransform().AddWatcher(*this);
    Reattach();
    MarkStale();
}

void ColliderProxy::Leave() {
    _id = 0;
    _collider.GetTransform().RemoveWatcher(*this);
    Detach();
    // With the id at 0 this can only withdraw the obstacle.
    RefreshObstacle();
    _world.Index().Remove(*this);
}

void ColliderProxy::MarkStale() {
    if (_id != 0 && !std::exchange(_isStale, true)) {
        _world.Index().NoteStale(*this);
    }
}

void ColliderProxy::Refresh() {
    const Object& object = _collider.GetObject();
    // The second test catches a move higher up, where the direct parent stays the same but the
    // body is no longer above it.
    if (object.Parent() != _parent || (_body && !object.IsInside(_body->GetObject()))) {
        Reattach();
    }
    // Cleared only after Reattach, whose MarkStale would otherwise list this collider a second
    // time.
    _isStale = false;
    _shape = Measure();
    _bounds = _shape.GetBounds();
    _changedInStep = _world.StepCount();
    if (_body && !_isTrigger) {
        _body->NoteColliderChanged(*this);
    }
    RefreshObstacle();
}

void ColliderProxy::Reattach() {
    _parent = _collider.GetObject().Parent();
    const RigidBody* owner = _isController ? nullptr : _collider.AttachedRigidBody();
    BodyProxy* body = owner ? &BodyProxy::Of(*owner) : nullptr;
    if (body == _body) {
        return;
    }
    Detach();
    _body = body;
    if (_body) {
        _body->AddCollider(*this);
    }
    MarkStale();
}

void ColliderProxy::Detach() {
    if (_body) {
        std::exchange(_body, nullptr)->RemoveCollider(*this);
    }
}

void ColliderProxy::RefreshObstacle() {
    // A body that is kinematic, carried or switched off does not move its colliders by simulation,
    // so they count as obstacles too.
    const bool isObstacle = _id != 0 && !_isTrigger && !_isController && !(_body && _body->IsDynamic()) &&
                            _world.ObstacleLayers().Has(_layer);
    if (isObstacle) {
        if (!_obstacle) {
            _obstacle = std::make_unique<FixedObstacle>(*this, _world);
        }
        _obstacle->Place();
    } else if (_obstacle) {
        _obstacle->Withdraw();
    }
}

bool ColliderProxy::HasChanged() const {
    // Refreshed while the count is 7, it answers true until the step ends and makes the count 8.
    return _changedInStep == _world.StepCount();
}

Shape ColliderProxy::Measure() const {
    const Transform& transform = _collider.GetTransform();
    const Vec3 scale = transform.Scale();
    Shape shape;
    shape.rotation = transform.Rotation();
    shape.center = transform.Position() + shape.rotation * (_collider.Center() * scale);
    // A mirrored scale moves the centre but must not make a size negative: a scale of -2 puts a
    // centre at 1 to -2, and doubles the size.
    _collider.Measure(glm::abs(scale), shape);
    return shape;
}

} // namespace Host
