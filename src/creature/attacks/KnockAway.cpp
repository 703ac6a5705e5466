/*
 * Turns an enemy into a ragdoll, pushes it away from a point and makes it take the hit, unless it
 * is a boss.
 */
#include "creature/attacks/KnockAway.h"

#include "host/physics/RigidBody.h"
#include "world/enemies/IAttackable.h"

namespace Karvel::Scripts::Game::Player {

void KnockAway(World::IAttackable& attackable, const Host::Vec3& origin, float force) {
    if (attackable.IsBoss()) {
        return;
    }
    attackable.PrepareForAttack(World::IAttackable::NoAnimation);
    // Has to come before the force, which acts on the ragdoll.
    attackable.TurnOnRagdoll();
    // Normalized, so that the distance to the origin does not alter the strength of the push.
    const Host::Vec3 direction = Host::Normalized(attackable.GetTransform().Position() - origin);
    attackable.AddForceToRagdoll(direction * force, Host::ForceMode::Force);
    attackable.HandleAttack(/*spawnCoins=*/false, /*disable=*/false);
}

} // namespace Karvel::Scripts::Game::Player
