#pragma once

#include <vector>

#include "host/physics/RigidBody.h"

class btRigidBody;

namespace Host {

class ColliderProxy;
class Joint;
class PhysicsWorld;
class SimulatedBody;

struct BodySettings {
    enum class Axis { X, Y, Z };

    void Describe(Fields& fields);

    float mass = 1;
    bool isKinematic = false;
    bool usesGravity = true;
    bool startsAsleep = false;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;
    float friction = 0.6f;
    /// 1 for each free world axis, 0 for each frozen one.
    Vec3 linearFreedom = One;
    Vec3 angularFreedom = One;
};

/// A rigid body's state, and its way into and out of the simulation. Between steps the truth is here and in the
/// transform, so a body can be switched, moved, resized or pushed at any time.
class BodyProxy final : private ITransformWatcher {
public:
    explicit BodyProxy(RigidBody& body);
    ~BodyProxy();

    static BodyProxy& Of(const RigidBody& body) { return *body._proxy; }

    RigidBody& GetBody() const { return _body; }
    Object& GetObject() const { return _body.GetObject(); }
    BodySettings& Settings() { return _settings; }

    void Enable();
    void Disable();
    void SetKinematic(bool isKinematic);
    void SetCarried(bool isCarried);
    /// Has it built anew before it is next simulated.
    void MarkReshaped();

    void AddCollider(ColliderProxy& collider);
    void RemoveCollider(ColliderProxy& collider);
    void NoteColliderChanged(const ColliderProxy& collider);
    std::span<ColliderProxy* const> SolidColliders() const { return _solids; }

    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);

    /// Whether it is up to the simulation to move it.
    bool IsDynamic() const { return _world && !_settings.isKinematic && !_isCarried; }
    bool IsHinged() const;
    bool IsSleeping() const;
    void Wake();

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(const Vec3& velocity);
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vec3& angularVelocity);

    /// Without a position the push goes through the centre of mass.
    void Push(const Vec3& force, const Vec3* position, const Vec3& torque, ForceMode mode);
    /// Gives whatever impulse makes a point of the body move along a direction at no less than a speed.
    void Shove(const Vec3& point, const Vec3& direction, float speed);

    // For the world and the joints.
    void Synchronize();
    void ConnectJoints();
    void ApplyForces();
    /// Answers whether the body is awake.
    bool BeginStep();
    void EndStep();
    int Depth() const { return _depth; }
    /// Null while it is out of the simulation.
    btRigidBody* Native() const;

private:
    void OnTransformChanged() override;
    void MarkChanged();
    void SwitchMode();
    void EnterSimulation();
    void LeaveSimulation();
    void WakeNeighbours() const;

    void ApplyImpulse(const Vec3& impulse);
    Vec3 SpinFrom(const Vec3& angularImpulse) const;
    template <class Visitor>
    void ForEachJoined(const Visitor& visit);

    RigidBody& _body;
    BodySettings _settings;
    /// Null while the component is switched off.
    PhysicsWorld* _world = nullptr;
    std::unique_ptr<SimulatedBody> _simulated;
    std::vector<ColliderProxy*> _solids;
    std::vector<ColliderProxy*> _triggers;
    std::vector<Joint*> _joints;

    Vec3 _velocity = Zero;
    Vec3 _angularVelocity = Zero;
    Vec3 _force = Zero;
    Vec3 _torque = Zero;
    Vec3 _centerBeforeStep = Zero;
    int _depth = 0;

    bool _isCarried = false;
    bool _isSimulated = false;
    bool _isChanged = false;
    bool _isReshaped = false;
    bool _isTeleported = false;
    /// The transform no longer shows where the simulation has the body.
    bool _isPoseOutdated = false;
    bool _isBone = false;
    bool _hasGoneLimp = false;
    bool _isVisited = false;
};

} // namespace Host
