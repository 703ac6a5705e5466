#pragma once

#include <memory>

#include "host/scene/Component.h"

namespace Host {

class BodyProxy;

enum class ForceMode {
    /// Acts for the next physics step.
    Force,
    /// Acts at once.
    Impulse,
};

/// Lets the simulation move an object, with the solid colliders at and below it as its shape. A kinematic body moves
/// only when it is moved, and so does one without an enabled solid collider. Setting the transform teleports it.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    void Describe(Fields& fields) override;

    float Mass() const;
    void SetMass(float mass);

    bool IsKinematic() const;
    void SetKinematic(bool kinematic);

    Vec3 Position() const { return GetTransform().Position(); }

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);

    /// In radians per second, as is the maximum.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& angularVelocity);
    void SetMaxAngularVelocity(float maxAngularVelocity);

    // A kinematic or inactive body ignores these. A push on a bone is shared with the rest of its ragdoll.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    /// Sweeps the body towards a position, however far. It stops at the first solid collider that its layers meet,
    /// and the contact is reported with those of the physics step.
    void MovePosition(const Vec3& position);

    bool IsSleeping() const;

    /// While a navigation agent carries the body, the simulation leaves it alone.
    void SetCarried(bool isCarried);

private:
    friend class BodyProxy;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<BodyProxy> _proxy;
};

} // namespace Host
