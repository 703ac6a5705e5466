/*
 * Passes the component's calls on to a Walker, which holds the settings and answers for path,
 * position and velocity. Enabling adds the walker to the run's Crowd, whose Update() steers and
 * moves it; disabling takes it out again. In between, the object's rigid body is marked as
 * carried.
 */
#include "host/navigation/NavMeshAgent.h"

#include "host/engine/PerRun.h"
#include "host/navigation/Crowd.h"
#include "host/navigation/Walker.h"
#include "host/physics/RigidBody.h"

namespace Host {
namespace {

// Does nothing for an object without a rigid body.
void Carry(const Object& object, bool isCarried) {
    if (RigidBody* body = object.Find<RigidBody>()) {
        body->SetCarried(isCarried);
    }
}

} // namespace

NavMeshAgent::NavMeshAgent() : _walker(std::make_unique<Walker>(*this)) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Describe(Fields& fields) {
    _walker->Settings().Describe(fields);
}

void NavMeshAgent::SetSpeed(float speed) {
    _walker->Settings().speed = speed;
}

float NavMeshAgent::StoppingDistance() const {
    return _walker->Settings().stoppingDistance;
}

void NavMeshAgent::SetAvoidancePriority(int priority) {
    _walker->Settings().priority = priority;
}

void NavMeshAgent::SetDestination(const Vec3& destination) {
    // OnDisable() clears the path, so a destination taken while disabled would still be there at
    // the next OnEnable().
    if (Enabled()) {
        _walker->SetDestination(destination);
    }
}

Vec3 NavMeshAgent::Destination() const {
    return _walker->Destination();
}

void NavMeshAgent::ResetPath() {
    _walker->Stop();
}

bool NavMeshAgent::PathPending() const {
    return _walker->IsWaitingForPath();
}

bool NavMeshAgent::HasPath() const {
    return _walker->HasPath();
}

float NavMeshAgent::RemainingDistance() const {
    return _walker->RemainingDistance();
}

Vec3 NavMeshAgent::NextPosition() const {
    return _walker->Position();
}

Vec3 NavMeshAgent::SteeringTarget() const {
    return _walker->SteeringTarget();
}

Vec3 NavMeshAgent::Velocity() const {
    return _walker->Velocity();
}

float NavMeshAgent::HeldUpTime() const {
    return _walker->HeldUpTime();
}

void NavMeshAgent::OnEnable() {
    Carry(GetObject(), true);
    PerRun<Crowd>().Add(*_walker);
}

void NavMeshAgent::OnDisable() {
    // The crowd keeps a bare pointer, so the walker must leave it before it can be destroyed. Its
    // path is dropped before it lets go of the pathfinder.
    PerRun<Crowd>().Remove(*_walker);
    _walker->Stop();
    _walker->Join(nullptr);
    Carry(GetObject(), false);
}

} // namespace Host
