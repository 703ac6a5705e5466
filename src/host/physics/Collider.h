#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/scene/Component.h"

namespace Host {

class ColliderProxy;
class RigidBody;
struct Shape;

/// A convex shape that follows its transform, scale included. It belongs to the nearest rigid body at or above it,
/// and stands still without one. A trigger stops nothing: it tells its object's components who enters and leaves.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;

    bool IsTrigger() const { return _trigger; }

    /// Its own layer if it has one, else its object's.
    Layer GetLayer() const { return _layer.value_or(GetObject().GetLayer()); }

    Vec3 Center() const { return _center; }

    /// Null for a static collider.
    RigidBody* AttachedRigidBody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    void SetCenter(const Vec3& center);
    void MarkResized();
    /// Exists once the collider has been enabled.
    ColliderProxy& Proxy() const { return *_proxy; }

private:
    friend class ColliderProxy;

    /// Gives the shape its kind and its size under a world scale, which is never negative.
    virtual void Measure(const Vec3& scale, Shape& shape) const = 0;

    Vec3 _center = Zero;
    bool _trigger = false;
    std::optional<Layer> _layer;
    std::unique_ptr<ColliderProxy> _proxy;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 Size() const { return _size; }
    void SetSize(const Vec3& size);

private:
    void Measure(const Vec3& scale, Shape& shape) const override;

    Vec3 _size = One;
};

/// It grows with the largest of its transform's scales.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void Measure(const Vec3& scale, Shape& shape) const override;

    float _radius = 0.5f;
};

/// Lies along its object's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    void Measure(const Vec3& scale, Shape& shape) const override;

    float _radius = 0.5f;
    float _height = 2;
};

/// The convex hull of some points.
class ConvexCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    void Measure(const Vec3& scale, Shape& shape) const override;

    std::vector<Vec3> _points;
};

} // namespace Host
