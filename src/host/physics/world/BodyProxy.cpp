/*
 * Carries one rigid body in and out of the Bullet simulation and holds its velocities, forces,
 * colliders and joints. Changes mostly set flags and note the body with the world once;
 * Synchronize later rebuilds it, enters it or reads its new pose. During a step, BeginStep hands
 * the velocities to the native body, the solver moves it, and EndStep reads them back and writes
 * the transform. Both need a simulated body. Pushes change the velocities held here, not the
 * native ones.
 */
#include "host/physics/world/BodyProxy.h"

#include <algorithm>

#include "host/content/Fields.h"
#include "host/engine/PerRun.h"
#include "host/engine/Time.h"
#include "host/physics/Joints.h"
#include "host/physics/Physics.h"
#include "host/physics/geometry/BulletMath.h"
#include "host/physics/world/PhysicsWorld.h"
#include "host/physics/world/SimulatedBody.h"
#include "host/physics/world/Simulation.h"

namespace Host {
namespace {

constexpr float MaxSpeed = 60;

/// How much faster than the rest of its ragdoll one push can make a bone. More would tear the joints.
constexpr float MaxBoneLead = 4;
/// Flesh does not swing for long.
constexpr float BoneAngularDrag = 2;
/// As they go limp, bones fold against each other and sag backwards. A ragdoll on straight legs would stay standing.
constexpr float BucklingSpin = 4;
constexpr float SaggingSpeed = 0.8f;

/// Contacts have no rolling friction; without this a round body that has all but stopped would creep on for ever.
constexpr float RollingDrag = 3;
constexpr float RollingSpeed = 1;

void DescribeFrozenAxes(Fields& fields, std::string_view name, Vec3& freedom) {
    std::vector<BodySettings::Axis> frozen;
    fields.Optional(name, frozen);
    // The freedom is a factor per axis, multiplied into velocities, so 0 stops that axis. The
    // enumerators serve as indices and have to match x, y and z.
    for (const auto axis : frozen) {
        freedom[static_cast<int>(axis)] = 0;
    }
}

Vec3 Limited(const Vec3& v, float maxLength) {
    // Comparing squares saves a root, and a zero vector is never normalized.
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec3 Damped(const Vec3& v, float drag) {
    // Dividing slows the motion but cannot reverse it. Where drag times step is 3, a quarter
    // remains, while subtracting that share would give -2 times the velocity.
    return v / (1 + drag * Time::StepLength);
}

int DepthOf(const Object& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

} // namespace

void BodySettings::Describe(Fields& fields) {
    fields.Optional("mass", mass);
    fields.Optional("kinematic", isKinematic);
    fields.Optional("gravity", usesGravity);
    fields.Optional("asleep", startsAsleep);
    fields.Optional("drag", drag);
    fields.Optional("angularDrag", angularDrag);
    fields.Optional("maxAngularVelocity", maxAngularVelocity);
    fields.Optional("friction", friction);
    DescribeFrozenAxes(fields, "freezePosition", linearFreedom);
    DescribeFrozenAxes(fields, "freezeRotation", angularFreedom);
    // Impulses are divided by the mass.
    if (mass <= 0) {
        fields.Fail("the mass must be above 0");
    }
}

BodyProxy::BodyProxy(RigidBody& body) : _body(body) {}

BodyProxy::~BodyProxy() {
    for (auto* colliders : {&_solids, &_triggers}) {
        while (!colliders->empty()) {
            // Detach has to take the collider out of its list, or this loop would not end.
            colliders->back()->Detach();
        }
    }
}

void BodyProxy::Enable() {
    // The world comes first, because a solid collider that attaches here leads to MarkChanged,
    // which may need it.
    _world = &PerRun<PhysicsWorld>();
    GetObject().ForEachInChildren<Collider>([](const Collider& collider) {
        if (collider.IsActiveAndEnabled()) {
            ColliderProxy::Of(collider).Reattach();
        }
    });
    SwitchMode();
}

void BodyProxy::Disable() {
    // Leaving and forgetting both need the world, so it is let go after them. SwitchMode then
    // relies on the body no longer being dynamic, as MarkChanged would otherwise reach for the
    // world.
    LeaveSimulation();
    if (std::exchange(_isChanged, false)) {
        _world->Forget(*this);
    }
    _world = nullptr;
    SwitchMode();
}

void BodyProxy::SetKinematic(bool isKinematic) {
    // Setting the same mode again changes nothing, so it neither wakes a body nor makes a ragdoll
    // buckle once more.
    if (std::exchange(_settings.isKinematic, isKinematic) != isKinematic) {
        _settings.startsAsleep = false;
        _hasGoneLimp = !isKinematic;
        SwitchMode();
    }
}

void BodyProxy::SetCarried(bool isCarried) {
    if (std::exchange(_isCarried, isCarried) != isCarried) {
        SwitchMode();
    }
}

void BodyProxy::SwitchMode() {
    // A body that stops being dynamic leaves at once, while one that becomes dynamic is merely
    // noted and enters at the next Synchronize.
    if (!IsDynamic()) {
        LeaveSimulation();
        _velocity = _angularVelocity = _force = _torque = Zero;
    }
    for (ColliderProxy* collider : _solids) {
        collider->MarkStale();
    }
    MarkChanged();
}

void BodyProxy::MarkReshaped() {
    _isReshaped = true;
    MarkChanged();
}

void BodyProxy::MarkChanged() {
    // The flag keeps a body from being noted twice before Synchronize clears it.
    if (IsDynamic() && !std::exchange(_isChanged, true)) {
        _world->NoteChanged(*this);
    }
}

void BodyProxy::OnTransformChanged() {
    // While the world writes poses, a change is no teleport. The mark makes EndStep write this
    // body's own pose again, even if it sleeps, since a moved parent takes its children along.
    if (_world->IsWritingPoses()) {
        _isPoseOutdated = true;
    } else {
        _isTeleported = true;
        MarkChanged();
    }
}

void BodyProxy::AddCollider(ColliderProxy& collider) {
    if (collider.IsTrigger()) {
        _triggers.push_back(&collider);
    } else {
        _solids.push_back(&collider);
        MarkReshaped();
    }
}

void BodyProxy::RemoveCollider(ColliderProxy& collider) {
    if (collider.IsTrigger()) {
        std::erase(_triggers, &collider);
    } else {
        // Leaving comes before the erasure, as it wakes the neighbours of the colliders still
        // listed, this one included. The next Synchronize enters the body again if solid colliders
        // remain.
        LeaveSimulation();
        std::erase(_solids, &collider);
        MarkChanged();
    }
}

void BodyProxy::NoteColliderChanged(const ColliderProxy& collider) {
    if (_isSimulated && !_simulated->Fits(collider, _body.GetTransform())) {
        MarkReshaped();
    }
}

void BodyProxy::AddJoint(Joint& joint) {
    _joints.push_back(&joint);
    MarkReshaped();
}

void BodyProxy::RemoveJoint(Joint& joint) {
    std::erase(_joints, &joint);
    Wake();
}

bool BodyProxy::IsHinged() const {
    return std::ranges::any_of(_joints, [](const Joint* joint) { return joint->IsTiedToWorld(); });
}

bool BodyProxy::IsSleeping() const {
    return _isSimulated && !_simulated->Native().isActive();
}

void BodyProxy::Wake() {
    // A body that has yet to enter the simulation will then enter awake.
    _settings.startsAsleep = false;
    if (_isSimulated) {
        _simulated->Native().activate();
    }
}

btRigidBody* BodyProxy::Native() const {
    return _isSimulated ? &_simulated->Native() : nullptr;
}

void BodyProxy::SetVelocity(const Vec3& velocity) {
    _velocity = velocity;
    // Setting a sleeping body's velocity to zero does not wake it.
    if (velocity != Zero) {
        Wake();
    }
}

void BodyProxy::SetAngularVelocity(const Vec3& angularVelocity) {
    _angularVelocity = angularVelocity;
    if (angularVelocity != Zero) {
        Wake();
    }
}

void BodyProxy::Push(const Vec3& force, const Vec3* position, const Vec3& torque, ForceMode mode) {
    if (!IsDynamic()) {
        return;
    }
    // Joints and colliders that were switched on a moment ago count already.
    _world->Synchronize();
    Wake();
    const bool hasLever = position && _isSimulated;
    // The centre of mass is known only in the simulation; without it the force just pushes.
    const Vec3 turning = torque + (hasLever ? Cross(*position - _simulated->CenterOfMass(), force) : Zero);
    if (mode == ForceMode::Force) {
        // Forces add up until ApplyForces turns them into velocity, while an impulse changes the
        // velocity now.
        _force += force;
        _torque += turning;
    } else {
        ApplyImpulse(force);
        _angularVelocity += SpinFrom(turning);
    }
}

void BodyProxy::Shove(const Vec3& point, const Vec3& direction, float speed) {
    if (!_isSimulated) {
        return;
    }
    // The part of a push that would tip a door over is lost on its hinge.
    const Vec3 offset = point - _simulated->CenterOfMass();
    const Vec3 lever = IsHinged() ? Flat(offset) : offset;
    // What the point still lacks along the direction, which has length 1. A point that is already
    // fast enough is left alone, so a shove never slows it.
    const float lacking = speed - Dot(_velocity + Cross(_angularVelocity, lever), direction);
    if (lacking > 0) {
        const Vec3 spin = SpinFrom(Cross(lever, direction));
        // The divisor is the speed that the point gains per unit of impulse, from moving and from
        // turning. With mass 2, speed 3 wanted and 1 present, a shove through the centre needs 2 /
        // 0.5 = 4, which adds the missing 2.
        const float impulse = lacking / (1 / _settings.mass + Dot(Cross(spin, lever), direction));
        ApplyImpulse(direction * impulse);
        _angularVelocity += spin * impulse;
        Wake();
    }
}

// Walks from body to body along the joints. The mark stops it from turning back and is cleared on
// the way out, ready for the next walk. Joints that form a tree have each body visited once.
template <class Visitor>
void BodyProxy::ForEachJoined(const Visitor& visit) {
    _isVisited = true;
    visit(*this);
    for (const Joint* joint : _joints) {
        BodyProxy* other = joint->PartnerOf(*this);
        if (other && !other->_isVisited) {
            other->ForEachJoined(visit);
        }
    }
    _isVisited = false;
}

// The momentum of the whole is what it would be had the one body taken all of it.
void BodyProxy::ApplyImpulse(const Vec3& impulse) {
    float totalMass = 0;
    ForEachJoined([&](const BodyProxy& body) { totalMass += body._settings.mass; });
    // An impulse of 100 on a bone of mass 5 in a ragdoll of 50 would give it 20. The lead takes 4,
    // worth 20 of the impulse, and the other 80 gives each body 1.6, so the bone gains 5.6. A body
    // without joints gets the whole either way.
    const Vec3 lead = Limited(impulse / _settings.mass, MaxBoneLead);
    const Vec3 shared = (impulse - lead * _settings.mass) / totalMass;
    ForEachJoined([&](BodyProxy& body) { body.SetVelocity(body._velocity + shared * body._settings.linearFreedom); });
    _velocity += lead * _settings.linearFreedom;
}

Vec3 BodyProxy::SpinFrom(const Vec3& angularImpulse) const {
    // The inertia belongs to the simulated body, so outside the simulation there is no spin to
    // work out.
    if (!_isSimulated) {
        return Zero;
    }
    return FromBullet(Native()->getInvInertiaTensorWorld() * ToBullet(angularImpulse)) * _settings.angularFreedom;
}

void BodyProxy::Synchronize() {
    // A hinge is tied to a place in the world, and a body with a new parent has a new turn to write its pose.
    if (_isReshaped || (_isTeleported && (IsHinged() || DepthOf(GetObject()) != _depth))) {
        // This clears _isSimulated, so the next condition builds the body anew right away.
        LeaveSimulation();
    }
    if (!_isSimulated && IsDynamic() && !_solids.empty()) {
        EnterSimulation();
    } else if (_isSimulated && _isTeleported) {
        // A teleport alone keeps the native body. Its bounds are updated by hand because it was
        // moved outside a step.
        _simulated->ReadPose(_body.GetTransform());
        _world->GetSimulation().UpdateBounds(*Native());
        Wake();
    }
    _isChanged = _isReshaped = _isTeleported = false;
}

void BodyProxy::ConnectJoints() {
    for (Joint* joint : _joints) {
        joint->Connect();
    }
}

void BodyProxy::EnterSimulation() {
    // The object is kept when the body leaves and is built again on return.
    if (!_simulated) {
        _simulated = std::make_unique<SimulatedBody>();
    }
    // A door has a joint too, but one tied to the world, and gets none of the treatment of bones.
    _isBone = !_joints.empty() && !IsHinged();
    _depth = DepthOf(GetObject());
    _simulated->Build(_solids, _body.GetTransform(), _settings, _isBone);
    _isSimulated = true;
    // The exchange stands first, so the flag is used up even by a body that is no bone.
    // Neighbouring depths spin opposite ways, such as 4 at depth 2 and -4 at depth 3, which folds
    // the limbs.
    if (std::exchange(_hasGoneLimp, false) && _isBone) {
        _angularVelocity += _body.GetTransform().Right() * (_depth % 2 == 0 ? BucklingSpin : -BucklingSpin);
        _velocity -= _body.GetTransform().Forward() * SaggingSpeed;
    }
    // Starting asleep holds for one entry; after a rebuild the body is awake. The timer is reset
    // so that idle time from before does not send it to sleep early.
    Native()->forceActivationState(std::exchange(_settings.startsAsleep, false) ? ISLAND_SLEEPING : ACTIVE_TAG);
    Native()->setDeactivationTime(0);
    _body.GetTransform().AddWatcher(*this);
    _world->GetSimulation().Add(*Native(), _simulated->GetLayers(), _simulated->Meets());
    _world->AddSimulated(*this, _simulated->GetLayers(), _simulated->Meets());
}

void BodyProxy::LeaveSimulation() {
    if (!_isSimulated) {
        return;
    }
    // The joints let go while the native body is still in the simulation. _isSimulated is cleared
    // last, because Native() returns null from then on.
    for (Joint* joint : _joints) {
        joint->Disconnect();
    }
    WakeNeighbours();
    _world->GetSimulation().Remove(*Native());
    _world->RemoveSimulated(*this);
    _body.GetTransform().RemoveWatcher(*this);
    _isSimulated = false;
}

void BodyProxy::WakeNeighbours() const {
    for (const ColliderProxy* collider : _solids) {
        // Sleeping bodies that touch this one would otherwise stay where they are once their
        // support is gone.
        _world->Index().ForEachSolid(collider->GetBounds().Grown(TouchDistance),
                                     collider->Meets() & _world->BodyLayers(), [](const ColliderProxy& other) {
                                         if (other.Body() && other.Body()->IsSleeping()) {
                                             other.Body()->Wake();
                                         }
                                     });
    }
}

void BodyProxy::ApplyForces() {
    if (_force != Zero || _torque != Zero) {
        // The exchange empties the sums, so a force acts for a single step. Force times step
        // length is the impulse.
        ApplyImpulse(std::exchange(_force, Zero) * Time::StepLength);
        _angularVelocity += SpinFrom(std::exchange(_torque, Zero) * Time::StepLength);
    }
}

bool BodyProxy::BeginStep() {
    // Noted for sleepers too: the solver may wake one during the step, and EndStep then needs its
    // old centre.
    _centerBeforeStep = _simulated->CenterOfMass();
    if (IsSleeping()) {
        return false;
    }
    const bool isRolling = SqrLength(_velocity) < RollingSpeed * RollingSpeed && _joints.empty();
    const float angularDrag = _settings.angularDrag + (_isBone ? BoneAngularDrag : 0) + (isRolling ? RollingDrag : 0);
    const Vec3 fall = _settings.usesGravity ? Physics::Gravity * Time::StepLength : Zero;
    // Gravity comes before drag and the speed limit, so both act on the fall as well. Frozen axes
    // are masked last.
    const Vec3 velocity = Limited(Damped(_velocity + fall, _settings.drag), MaxSpeed);
    const Vec3 spin = Limited(Damped(_angularVelocity, angularDrag), _settings.maxAngularVelocity);
    Native()->setLinearVelocity(ToBullet(velocity * _settings.linearFreedom));
    Native()->setAngularVelocity(ToBullet(spin * _settings.angularFreedom));
    // A body that falls asleep during this step has still moved, so its pose has to be written.
    _isPoseOutdated = true;
    return true;
}

void BodyProxy::EndStep() {
    if (!_isPoseOutdated && IsSleeping()) {
        return;
    }
    // Runs before velocities and pose are read, so that its corrections reach both.
    _simulated->PreventTunnelling(_centerBeforeStep, _world->Index());
    _velocity = FromBullet(Native()->getLinearVelocity());
    _angularVelocity = FromBullet(Native()->getAngularVelocity());
    _simulated->WritePose(_body.GetTransform());
    // A watcher hears of the next change only once the place has been read.
    _body.GetTransform().LocalToWorld();
    // Writing the pose notifies this watcher as well, which can set the flag again, so it is
    // cleared last.
    _isPoseOutdated = false;
}

} // namespace Host
