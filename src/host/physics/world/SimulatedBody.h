#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "host/physics/world/SimulatedShape.h"

namespace Host {

class ColliderIndex;
struct BodySettings;

/// A rigid body in the form that the simulation needs: its colliders gathered round their centre of mass.
class SimulatedBody {
public:
    SimulatedBody();

    /// Takes the present shapes and pose. The body must be out of the simulation.
    void Build(std::span<ColliderProxy* const> colliders, const Transform& transform, const BodySettings& settings,
               bool isBone);
    /// Whether a collider still has the size and the place in the body that it was built with.
    bool Fits(const ColliderProxy& collider, const Transform& transform) const;

    void ReadPose(const Transform& transform);
    void WritePose(Transform& transform) const;

    /// Stops the centre short of any obstacle that it has crossed since it was at `from`, which contacts alone would
    /// miss at speed.
    void PreventTunnelling(const Vec3& from, const ColliderIndex& index);

    btRigidBody& Native() { return _body; }
    const btRigidBody& Native() const { return _body; }
    Vec3 CenterOfMass() const;
    LayerMask GetLayers() const { return _layers; }
    LayerMask Meets() const { return _meets; }

private:
    /// Its place is relative to the transform, without scale.
    struct Part {
        const ColliderProxy* collider = nullptr;
        Vec3 position;
        Quat rotation;
        SimulatedShape shape;
    };

    btCollisionShape& BuildShape(std::span<ColliderProxy* const> colliders, const Transform& transform);

    std::vector<Part> _parts;
    std::optional<btCompoundShape> _compound;
    btRigidBody _body;
    /// The frame of the centre of mass, relative to the transform.
    Vec3 _offset = Zero;
    Quat _turn = Identity;
    float _innerRadius = 0;
    LayerMask _layers;
    LayerMask _meets;
};

} // namespace Host
