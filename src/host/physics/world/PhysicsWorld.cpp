/*
 * Runs the physics step in the engine's simulation phase. Noted changes are brought in first, then
 * forces are applied, the simulation advances and the bodies write back their results. Triggers
 * and contacts are delivered last, when the step is complete.
 */
#include "host/physics/world/PhysicsWorld.h"

#include <algorithm>

#include "host/engine/Engine.h"
#include "host/engine/Phase.h"
#include "host/physics/world/BodyProxy.h"
#include "host/physics/world/Simulation.h"

namespace Host {

PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>()) {
    App().RunInPhase(Phase::Simulation, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::AddSimulated(BodyProxy& body, LayerMask layers, LayerMask meets) {
    // Bodies stay sorted by depth: into 0, 1, 1, 2 a new 1 goes just before the 2.
    _bodies.insert(std::ranges::upper_bound(_bodies, body.Depth(), {}, &BodyProxy::Depth), &body);
    _bodyLayers = _bodyLayers | layers;
    const LayerMask newlyMet = meets & ~_obstacleLayers;
    // Widened before the visit, as RefreshObstacle reads it to decide whether a collider belongs
    // in the simulation.
    _obstacleLayers = _obstacleLayers | meets;
    _index.ForEachSolid(ColliderIndex::Everywhere, newlyMet,
                        [](ColliderProxy& collider) { collider.RefreshObstacle(); });
}

void PhysicsWorld::Synchronize() {
    _index.Refresh();
    for (BodyProxy* body : _changedBodies) {
        body->Synchronize();
    }
    // A joint needs both of its bodies in place.
    for (BodyProxy* body : _changedBodies) {
        body->ConnectJoints();
    }
    _changedBodies.clear();
}

void PhysicsWorld::Step() {
    Synchronize();
    // A force on one bone changes the velocities of the others, so all forces come first.
    for (BodyProxy* body : _bodies) {
        body->ApplyForces();
    }
    bool isAnyAwake = false;
    for (BodyProxy* body : _bodies) {
        // Unlike ||, this does not skip BeginStep for the bodies after the first one awake.
        isAnyAwake |= body->BeginStep();
    }
    if (isAnyAwake) {
        _simulation->Step();
    }
    _simulation->ReportContacts(_contacts);

    _isWritingPoses = true;
    for (BodyProxy* body : _bodies) {
        body->EndStep();
    }
    _isWritingPoses = false;

    _triggers.Collect(CurrentIndex());
    // Raised after the triggers are collected, so that colliders moved in this step still count as
    // changed there, and before delivery, so that later changes belong to the next step.
    ++_stepCount;
    _triggers.Deliver();
    _contacts.Deliver();
}

} // namespace Host
