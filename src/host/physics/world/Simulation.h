#pragma once

#include <btBulletDynamicsCommon.h>

#include "host/physics/world/CapsuleBoxAlgorithm.h"
#include "host/scene/Layers.h"

namespace Host {

class ContactReporter;

/// The library's world of bodies, obstacles and constraints, tuned for this game. Forces, gravity and drag are the
/// bodies' own business; casts and triggers never come here.
class Simulation {
public:
    Simulation();

    void Add(btCollisionObject& object, LayerMask layers, LayerMask meets);
    void Remove(btCollisionObject& object) { _world.removeCollisionObject(&object); }
    void UpdateBounds(btCollisionObject& object) { _world.updateSingleAabb(&object); }

    /// The two bodies no longer collide with each other.
    void Add(btTypedConstraint& constraint) { _world.addConstraint(&constraint, true); }
    void Remove(btTypedConstraint& constraint) { _world.removeConstraint(&constraint); }

    void Step();
    void ReportContacts(ContactReporter& contacts) const;

private:
    btDefaultCollisionConfiguration _configuration;
    CapsuleBoxAlgorithm::Factory _capsuleBoxFactory;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

} // namespace Host
