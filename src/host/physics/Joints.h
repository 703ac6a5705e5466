#pragma once

#include <memory>
#include <optional>

#include "host/physics/RigidBody.h"

class btRigidBody;
class btTypedConstraint;

namespace Host {

/// Ties its object's rigid body to another one or to the world, for as long as they are simulated.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

private:
    friend class BodyProxy;

    void OnEnable() override;
    void OnDisable() override;

    /// Null for the world.
    virtual RigidBody* FindConnectedBody() const = 0;
    virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& body, btRigidBody& connected) const = 0;

    void Connect();
    void Disconnect();
    bool IsTiedToWorld() const { return _isTiedToWorld; }
    /// The body at the other end, while the joint holds.
    BodyProxy* PartnerOf(const BodyProxy& body) const;

    Ref<RigidBody> _body;
    Ref<RigidBody> _connected;
    bool _isTiedToWorld = false;
    std::unique_ptr<btTypedConstraint> _constraint;
};

/// A ball joint at a bone's origin. Its limits count from the pose in which it begins to hold, so a ragdoll takes
/// over from any animation without a jolt.
class RagdollJoint final : public Joint {
public:
    void Describe(Fields& fields) override;

private:
    RigidBody* FindConnectedBody() const override;
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& body, btRigidBody& connected) const override;

    float _swing = 50;
    float _twist = 20;
};

/// Lets a door turn about the world's vertical axis.
class HingeJoint final : public Joint {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { _restRotation = GetTransform().LocalRotation(); }
    RigidBody* FindConnectedBody() const override { return nullptr; }
    std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& body, btRigidBody& connected) const override;

    Vec3 _anchor = Zero;
    std::optional<Vec2> _limits;
    Quat _restRotation = Identity;
};

} // namespace Host
