#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

namespace Host {

/// Finds the contacts of a capsule with a box, which is what ragdolls do all day. Unlike the library's general method
/// it is exact on long floors and finds both ends of a lying capsule at once, so limbs settle instead of rocking.
class CapsuleBoxAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    struct Factory final : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* first,
                                                       const btCollisionObjectWrapper* second) override;
    };

    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                        const btCollisionObjectWrapper* second);
    ~CapsuleBoxAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(_manifold); }

private:
    /// Its first object is the capsule's.
    btPersistentManifold* _manifold;
};

} // namespace Host
