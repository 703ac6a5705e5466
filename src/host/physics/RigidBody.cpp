/*
 * Gives game code a component in front of a BodyProxy, which it owns and which holds the settings,
 * the velocities and the link to the simulation. Most methods pass straight through, so a change
 * to mass or mode takes effect by the proxy's rules. MovePosition does its own work: it sweeps the
 * solid colliders through the world's index, reports the earliest contact and then sets the
 * transform.
 */
#include "host/physics/RigidBody.h"

#include "host/engine/PerRun.h"
#include "host/engine/Time.h"
#include "host/physics/world/BodyProxy.h"
#include "host/physics/world/PhysicsWorld.h"

namespace Host {
namespace {

/// The first thing that one of a body's colliders runs into, or is already in.
std::optional<ColliderImpact> SweepCollider(const ColliderIndex& index, const ColliderProxy& mover,
                                            const Vec3& motion) {
    const Shape& shape = mover.GetShape();
    const Vec3 direction = Normalized(motion);
    return index.Nearest(mover.GetBounds().Swept(motion), mover.Meets(), Length(motion),
                         [&](const ColliderProxy& obstacle, float reach) -> std::optional<Impact> {
                             // Without this the body's other colliders would stop it at distance
                             // 0.
                             if (obstacle.Body() == mover.Body()) {
                                 return std::nullopt;
                             }
                             // An overlap at the start counts as a hit at distance 0 whatever the
                             // direction, whereas Sweep alone ignores obstacles that the motion
                             // leads out of.
                             const Separation start = Separate(shape, obstacle.GetShape());
                             return start.distance < 0 ? Impact{0, start.normal, start.point}
                                                       : Sweep(shape, direction, reach, obstacle.GetShape());
                         });
}

} // namespace

RigidBody::RigidBody() : _proxy(std::make_unique<BodyProxy>(*this)) {}
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Fields& fields) {
    _proxy->Settings().Describe(fields);
}

float RigidBody::Mass() const {
    return _proxy->Settings().mass;
}

// The mass is a divisor when impulses are applied, so it is kept above zero: 0 becomes 0.0001. The
// simulated body is built from the settings, hence the mark that has it rebuilt at the next
// Synchronize.
void RigidBody::SetMass(float mass) {
    constexpr float LeastMass = 0.0001f;
    _proxy->Settings().mass = std::max(mass, LeastMass);
    _proxy->MarkReshaped();
}

bool RigidBody::IsKinematic() const {
    return _proxy->Settings().isKinematic;
}

void RigidBody::SetKinematic(bool kinematic) {
    _proxy->SetKinematic(kinematic);
}

Vec3 RigidBody::Velocity() const {
    return _proxy->Velocity();
}

void RigidBody::SetVelocity(const Vec3& velocity) {
    if (!IsKinematic()) {
        _proxy->SetVelocity(velocity);
    }
}

Vec3 RigidBody::AngularVelocity() const {
    return _proxy->AngularVelocity();
}

void RigidBody::SetAngularVelocity(const Vec3& angularVelocity) {
    if (!IsKinematic()) {
        _proxy->SetAngularVelocity(angularVelocity);
    }
}

void RigidBody::SetMaxAngularVelocity(float maxAngularVelocity) {
    _proxy->Settings().maxAngularVelocity = maxAngularVelocity;
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    // Without a position there is no lever, so the force does not turn the body.
    _proxy->Push(force, nullptr, Zero, mode);
}

void RigidBody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    _proxy->Push(force, &position, Zero, mode);
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    _proxy->Push(Zero, nullptr, torque, mode);
}

void RigidBody::MovePosition(const Vec3& position) {
    PhysicsWorld& world = PerRun<PhysicsWorld>();
    const ColliderIndex& index = world.CurrentIndex();
    const Vec3 motion = position - Position();

    // Each collider is swept over the whole motion and the shortest way wins. If one could go 1.5
    // and another 0.5, the body moves 0.5. The striker is set whenever there is a first impact.
    std::optional<ColliderImpact> first;
    const ColliderProxy* striker = nullptr;
    for (const ColliderProxy* collider : _proxy->SolidColliders()) {
        const auto impact = SweepCollider(index, *collider, motion);
        if (impact && (!first || impact->distance < first->distance)) {
            first = impact;
            striker = collider;
        }
    }
    if (first) {
        world.Contacts().Report(*striker, *first->collider, first->point, first->normal, motion / Time::StepLength);
    }
    // A simulated body watches its transform, so there this counts as a teleport and not as motion
    // with a velocity.
    GetTransform().SetPosition(first ? Position() + Normalized(motion) * first->distance : position);
}

bool RigidBody::IsSleeping() const {
    return _proxy->IsSleeping();
}

void RigidBody::SetCarried(bool isCarried) {
    _proxy->SetCarried(isCarried);
}

void RigidBody::OnEnable() {
    _proxy->Enable();
}

void RigidBody::OnDisable() {
    _proxy->Disable();
}

} // namespace Host
