/*
 * Sets up a Bullet world, advances it and hands its contacts to a ContactReporter. Step leaves its
 * contact manifolds in the dispatcher, where ReportContacts reads them, so it belongs after Step
 * and before objects are removed.
 */
#include "host/physics/world/Simulation.h"

#include "host/engine/Time.h"
#include "host/physics/geometry/BulletMath.h"
#include "host/physics/world/PhysicsWorld.h"
#include "host/physics/world/SimulatedShape.h"

namespace Host {
namespace {

constexpr int PooledPairs = 1024;
constexpr int SolverIterations = 8;
constexpr float SecondsOfCalmBeforeSleep = 0.5f;
/// Slower impacts do not bounce.
constexpr float BounceThreshold = 1;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
    return info;
}

} // namespace

Simulation::Simulation() : _configuration(PoolSizes()) {
    // This is a global of the library, so it holds for every Bullet world in the process.
    gDeactivationTime = SecondsOfCalmBeforeSleep;
    // This replaces the default flags, so the distance at which contacts break no longer depends
    // on the size of the shapes.
    _dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    _dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &_capsuleBoxFactory);
    // Bullet looks up algorithms by the ordered pair of types, so both orders are registered.
    _dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &_capsuleBoxFactory);
    _world.setGravity(ToBullet(Zero));
    // A step now refreshes the bounds of active objects only. An inactive one that is moved from
    // outside needs UpdateBounds.
    _world.setForceUpdateAllAabbs(false);
    _world.getSolverInfo().m_numIterations = SolverIterations;
    _world.getSolverInfo().m_restitutionVelocityThreshold = BounceThreshold;
}

void Simulation::Add(btCollisionObject& object, LayerMask layers, LayerMask meets) {
    const auto group = static_cast<int>(layers.bits);
    const auto mask = static_cast<int>(meets.bits);
    // Upcast gives null for a plain collision object. Bodies must enter through addRigidBody, or
    // the step would not move them.
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        _world.addRigidBody(body, group, mask);
    } else {
        _world.addCollisionObject(&object, group, mask);
    }
}

void Simulation::Step() {
    // With 0 substeps Bullet takes exactly one step of the given length, without saving up time or
    // interpolating.
    _world.stepSimulation(Time::StepLength, 0);
}

void Simulation::ReportContacts(ContactReporter& contacts) const {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* deepest = nullptr;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Distances are negative inside, so the smallest is the deepest: of 0.01, -0.02 and
            // -0.005 the second is reported. A manifold without points reports nothing.
            deepest = !deepest || point.getDistance() < deepest->getDistance() ? &point : deepest;
        }
        if (deepest) {
            const btCollisionObject& first = *manifold.getBody0();
            const btCollisionObject& second = *manifold.getBody1();
            const ColliderProxy& a = SimulatedShape::ColliderOf(*first.getCollisionShape(), deepest->m_index0);
            const ColliderProxy& b = SimulatedShape::ColliderOf(*second.getCollisionShape(), deepest->m_index1);
            // Bullet's normal on B points towards A, which is the direction away from the other
            // collider that Report asks for.
            contacts.Report(a, b, FromBullet(deepest->getPositionWorldOnB()), FromBullet(deepest->m_normalWorldOnB),
                            VelocityOf(a), first.isActive() || second.isActive());
        }
    }
}

} // namespace Host
