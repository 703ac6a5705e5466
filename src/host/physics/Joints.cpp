/*
 * Holds rigid bodies to each other or to the world with Bullet constraints. Enabling finds the
 * bodies at both ends and registers the joint with their proxies, but the constraint is only made
 * in Connect, once both ends have a native body. Disconnect takes it out of the simulation, and
 * the joint can be connected again later. The subclasses choose the other end and lay out the
 * constraint's frames and limits.
 */
#include "host/physics/Joints.h"

#include <fmt/format.h>

#include "host/base/Fault.h"
#include "host/content/Fields.h"
#include "host/engine/PerRun.h"
#include "host/physics/geometry/BulletMath.h"
#include "host/physics/world/BodyProxy.h"
#include "host/physics/world/PhysicsWorld.h"
#include "host/physics/world/Simulation.h"

namespace Host {
namespace {

/// The library turns a limit much below this into a free axis.
constexpr float NarrowestLimit = 4;

// How a hinge meets its limits. A door that bounced back would close on whoever has opened it.
constexpr float HingeSoftness = 0.9f;
constexpr float HingeCorrection = 0.3f;
constexpr float HingeBounce = 0;

// Turns a pose in the world into one in the body's own space, which is how Bullet takes a
// constraint's frames. Both ends are given the same pivot, so a joint starts without a gap to
// close.
btTransform InFrameOf(const btRigidBody& body, const Vec3& position, const Quat& rotation) {
    return body.getWorldTransform().inverseTimes(ToBullet(position, rotation));
}

} // namespace

Joint::Joint() = default;
// NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): Bullet's operator delete is no use after the delete
Joint::~Joint() = default;

void Joint::OnEnable() {
    _body = GetObject().Find<RigidBody>();
    if (!_body) {
        throw Fault(fmt::format("{}: a joint needs a RigidBody on its object", GetObject().Path()));
    }
    _connected = FindConnectedBody();
    // Kept apart from _connected, so that Connect can tell a joint meant for the world from one
    // whose partner is no longer there. The latter must not be pinned to the world instead.
    _isTiedToWorld = !_connected;
    for (const auto& body : {_body, _connected}) {
        if (body) {
            BodyProxy::Of(*body).AddJoint(*this);
        }
    }
}

void Joint::OnDisable() {
    Disconnect();
    for (const auto& body : {_body, _connected}) {
        if (body) {
            BodyProxy::Of(*body).RemoveJoint(*this);
        }
    }
}

void Joint::Connect() {
    // Calling this again while the constraint holds changes nothing.
    if (_constraint || (!_isTiedToWorld && !_connected)) {
        return;
    }
    btRigidBody* body = BodyProxy::Of(*_body).Native();
    btRigidBody* connected = _isTiedToWorld ? &btTypedConstraint::getFixedBody() : BodyProxy::Of(*_connected).Native();
    // If either end has no native body yet, the joint stays unconnected and a later call can try
    // again.
    if (body && connected) {
        _constraint = MakeConstraint(*body, *connected);
        PerRun<PhysicsWorld>().GetSimulation().Add(*_constraint);
    }
}

void Joint::Disconnect() {
    if (_constraint) {
        // Bullet does not move sleeping bodies, so without this a body at rest could stay hanging
        // where the joint held it. The constraint has to be out of the simulation before it is
        // destroyed.
        _constraint->getRigidBodyA().activate();
        _constraint->getRigidBodyB().activate();
        PerRun<PhysicsWorld>().GetSimulation().Remove(*_constraint);
        _constraint.reset();
    }
}

BodyProxy* Joint::PartnerOf(const BodyProxy& body) const {
    if (!_constraint || _isTiedToWorld) {
        return nullptr;
    }
    // Works from both ends: _body gets the connected one, and the connected one gets _body.
    return &BodyProxy::Of(_body == &body.GetBody() ? *_connected : *_body);
}

void RagdollJoint::Describe(Fields& fields) {
    fields.Optional("swing", _swing);
    fields.Optional("twist", _twist);
}

RigidBody* RagdollJoint::FindConnectedBody() const {
    // Starts at the parent, since a search from the bone itself would find its own body. If there
    // is no body above, the bone is tied to the world.
    return GetObject().Parent()->FindInParents<RigidBody>();
}

std::unique_ptr<btTypedConstraint> RagdollJoint::MakeConstraint(btRigidBody& body, btRigidBody& connected) const {
    // The constraint twists about the x axis of its frame, which is laid along the bone.
    const Vec3 pivot = GetTransform().Position();
    // The bone is taken to run from its origin to its body's centre of mass. Where the two
    // coincide there is no direction, and the object's up axis stands in.
    const Vec3 along = Normalized(FromBullet(body.getCenterOfMassPosition()) - pivot);
    const Quat frame = FromToRotation(Right, along == Zero ? GetTransform().Up() : along);
    // Both frames come from one pose in the world, so swing and twist are zero at this moment.
    auto constraint = std::make_unique<btConeTwistConstraint>(connected, body, InFrameOf(connected, pivot, frame),
                                                              InFrameOf(body, pivot, frame));
    // A swing of 1 degree is widened to 4, while the default of 50 stays.
    const float swing = std::max(_swing, NarrowestLimit) * DegToRad;
    constraint->setLimit(swing, swing, std::max(_twist, NarrowestLimit) * DegToRad);
    return constraint;
}

void HingeJoint::Describe(Fields& fields) {
    fields.Optional("anchor", _anchor);
    fields.Optional("limits", _limits);
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& body, btRigidBody& connected) const {
    // The constraint turns about the z axis of its frame.
    const Transform& transform = GetTransform();
    const Quat frame = FromToRotation(Forward, Up);
    const Vec3 pivot = transform.TransformPoint(_anchor);
    // The connected side gets the rotation that the object had at its creation, under its parent's
    // present one, while the body's side gets the present rotation. The hinge angle and the limits
    // therefore count from the rest pose, even if the door stands half open when it is connected.
    const Quat rest = GetObject().Parent()->GetTransform().Rotation() * _restRotation;
    auto constraint =
        std::make_unique<btHingeConstraint>(body, connected, InFrameOf(body, pivot, transform.Rotation() * frame),
                                            InFrameOf(connected, pivot, rest * frame));
    // Without limits the hinge turns all the way round, as Bullet's hinges do by default.
    if (_limits) {
        constraint->setLimit(_limits->x * DegToRad, _limits->y * DegToRad, HingeSoftness, HingeCorrection, HingeBounce);
    }
    return constraint;
}

} // namespace Host
