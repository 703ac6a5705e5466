/*
 * Adds the collider, character controller, rigid body and joint component types to a registry in
 * one call, which touches nothing but the registry it is given.
 */
#include "host/physics/PhysicsTypes.h"

#include "host/Host.h"
#include "host/physics/CharacterController.h"
#include "host/physics/Joints.h"

namespace Host {

void RegisterPhysicsTypes(Registry& registry) {
    registry.Add<BoxCollider>();
    registry.Add<SphereCollider>();
    registry.Add<CapsuleCollider>();
    registry.Add<ConvexCollider>();
    registry.Add<CharacterController>();
    registry.Add<RigidBody>();
    registry.Add<RagdollJoint>();
    registry.Add<HingeJoint>();
}

} // namespace Host
