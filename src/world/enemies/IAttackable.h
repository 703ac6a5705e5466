#pragma once

#include "host/Host.h"

namespace Host {
enum class ForceMode;
} // namespace Host

namespace Karvel::Scripts::Game::World {

/// What the creature's attacks, a ninja's strike and the kill zones act on.
class IAttackable {
public:
    /// For PrepareForAttack: the attack has no animation on the enemy's side.
    static constexpr int NoAnimation = -1;

    virtual ~IAttackable() = default;

    Host::Event<IAttackable&> Die;
    /// The time given to HandlePreAttack has run out.
    Host::Event<IAttackable&> AttackEnded;
    Host::Event<IAttackable&> AttackStarted;

    virtual bool IsAlive() const = 0;
    virtual bool CanBeAttacked() const = 0;
    virtual void SetCanBeAttacked(bool canBeAttacked) = 0;
    virtual bool IsBoss() const = 0;
    virtual Host::Transform& GetTransform() const = 0;

    /// An attack starts and is counted. The one that will kill stops the enemy's own behaviours.
    virtual void PrepareForAttack(int animationTrigger) = 0;
    /// Tints the enemy black, then raises AttackEnded.
    virtual void HandlePreAttack(float timeUntilAttack) = 0;
    virtual void RestoreMaterialColors() = 0;
    virtual void TurnOnRagdoll() = 0;
    /// Pushes one of the ragdoll's bodies, picked at random, and gives its transform.
    virtual Host::Transform& AddForceToRagdoll(const Host::Vec3& force, Host::ForceMode mode) = 0;
    /// An attack lands. The enemy dies if it has been attacked often enough, and with `disable` it vanishes too.
    virtual void HandleAttack(bool spawnCoins, bool disable) = 0;
};

} // namespace Karvel::Scripts::Game::World
