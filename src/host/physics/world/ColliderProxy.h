#pragma once

#include "host/physics/Collider.h"
#include "host/physics/geometry/Shape.h"

namespace Host {

class BodyProxy;
class FixedObstacle;
class PhysicsWorld;

/// Names a collider for one spell of being enabled.
struct ColliderHandle {
    /// Null once the collider has been switched off, even if it is on again.
    Collider* Get() const;

    Ref<Collider> collider;
    std::uint32_t id = 0;
};

/// What the physics world knows of an enabled collider. Its shape is brought up to date only when somebody asks.
class ColliderProxy final : private ITransformWatcher {
public:
    ColliderProxy(Collider& collider, PhysicsWorld& world);
    ~ColliderProxy();

    /// The collider must have been enabled at some time.
    static ColliderProxy& Of(const Collider& collider) { return *collider._proxy; }

    void Join();
    void Leave();

    void MarkStale();
    void Refresh();
    /// Looks again for the body that it belongs to.
    void Reattach();
    void Detach();
    /// Puts it before the simulated bodies as an obstacle, or takes it away, as is due.
    void RefreshObstacle();

    Collider& GetCollider() const { return _collider; }
    /// Rises in the order of enabling; 0 while switched off.
    std::uint32_t Id() const { return _id; }
    ColliderHandle Handle() const { return {&_collider, _id}; }
    const Shape& GetShape() const { return _shape; }
    const Bounds& GetBounds() const { return _bounds; }
    Layer GetLayer() const { return _layer; }
    LayerMask Meets() const { return _meets; }
    bool IsTrigger() const { return _isTrigger; }
    BodyProxy* Body() const { return _body; }

    /// Whether it has moved, grown or appeared since the last physics step ended.
    bool HasChanged() const;

private:
    friend class ColliderIndex;

    void OnTransformChanged() override { MarkStale(); }
    Shape Measure() const;

    Collider& _collider;
    PhysicsWorld& _world;
    Shape _shape;
    Bounds _bounds;
    Layer _layer;
    LayerMask _meets;
    BodyProxy* _body = nullptr;
    const Object* _parent = nullptr;
    std::unique_ptr<FixedObstacle> _obstacle;
    std::uint64_t _changedInStep = 0;
    std::size_t _slot = 0;
    std::uint32_t _id = 0;
    bool _isTrigger = false;
    bool _isController;
    bool _isStale = false;
};

} // namespace Host
