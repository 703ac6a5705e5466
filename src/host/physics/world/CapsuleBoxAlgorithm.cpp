/*
 * Measures a capsule against a box in the box's own space, where the box sits at the origin with
 * its sides along the axes. An algorithm holds one contact manifold from construction to
 * destruction, and processCollision fills it. Bullet may hand over the pair in either order, so
 * the constructor and processCollision both sort it first.
 */
#include "host/physics/world/CapsuleBoxAlgorithm.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "host/physics/geometry/BulletMath.h"
#include "host/physics/geometry/Separation.h"

namespace Host {
namespace {

/// The middle of a capsule makes a contact of its own only where it is this much nearer than both ends.
constexpr float EdgeAdvantage = 0.002f;

// Looks at the first shape alone, so the pair must be one capsule and one box; the casts in
// processCollision rely on that.
auto CapsuleThenBox(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second) {
    const bool isInOrder = first->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
    return isInOrder ? std::pair(first, second) : std::pair(second, first);
}

} // namespace

btCollisionAlgorithm* CapsuleBoxAlgorithm::Factory::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                             const btCollisionObjectWrapper* first,
                                                                             const btCollisionObjectWrapper* second) {
    // Bullet's dispatcher destroys an algorithm in place and takes the memory back itself, so the
    // memory has to come from it.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
    return new (memory) CapsuleBoxAlgorithm(info, first, second);
}

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second)
    : btActivatingCollisionAlgorithm(info) {
    const auto [capsule, box] = CapsuleThenBox(first, second);
    // The capsule goes first whatever the order of the pair; the result compares this with its own
    // first object to tell whether the pair is swapped.
    _manifold = m_dispatcher->getNewManifold(capsule->getCollisionObject(), box->getCollisionObject());
}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
    m_dispatcher->releaseManifold(_manifold);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* first,
                                           const btCollisionObjectWrapper* second, const btDispatcherInfo& /*info*/,
                                           btManifoldResult* result) {
    const auto [capsule, box] = CapsuleThenBox(first, second);
    const auto& capsuleShape = static_cast<const btCapsuleShape&>(*capsule->getCollisionShape());
    const float radius = capsuleShape.getRadius();
    const Vec3 extents =
        FromBullet(static_cast<const btBoxShape*>(box->getCollisionShape())->getHalfExtentsWithMargin());

    const btTransform& boxPlace = box->getWorldTransform();
    const btTransform inBox = boxPlace.inverseTimes(capsule->getWorldTransform());
    // Bullet's half height leaves out the round caps, so these are the centres of the two end
    // spheres.
    const Vec3 top = FromBullet(inBox * btVector3(0, capsuleShape.getHalfHeight(), 0));
    const Vec3 bottom = FromBullet(inBox * btVector3(0, -capsuleShape.getHalfHeight(), 0));

    // The result drops whatever is too far away to be a contact.
    const auto add = [&](const Separation& contact) {
        result->addContactPoint(boxPlace.getBasis() * ToBullet(contact.normal), boxPlace * ToBullet(contact.point),
                                contact.distance);
    };
    result->setPersistentManifold(_manifold);
    // Giving one point as both ends measures just the sphere there.
    const Separation atTop = SeparateFromBox(top, top, radius, extents);
    const Separation atBottom = SeparateFromBox(bottom, bottom, radius, extents);
    const Separation between = SeparateFromBox(bottom, top, radius, extents);
    add(atTop);
    add(atBottom);
    // With the ends at 0.010 and 0.030, the middle has to be nearer than 0.008. A capsule flat on
    // a floor ties with its ends and gets two contacts; one lying across an edge can get the
    // third.
    if (between.distance < std::min(atTop.distance, atBottom.distance) - EdgeAdvantage) {
        add(between);
    }
    // The manifold outlives the call, so points from earlier calls are moved with the objects and
    // dropped once they have drifted apart.
    result->refreshContactPoints();
}

} // namespace Host
