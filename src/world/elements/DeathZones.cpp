/*
 * These triggers turn the entry of a collider into a death, a ragdoll or a removal. The cliff
 * trigger kills through the creature's health before it tells the game mediator and then plays the
 * fall, while the fall zone only tells the mediator. The enemy trigger takes an attackable through
 * preparation, ragdoll and landed attack in one go.
 */
#include "world/elements/DeathZones.h"

#include "creature/attacks/PusherObject.h"
#include "creature/body/Creature.h"
#include "creature/camera/FollowingCamera.h"
#include "creature/health/Health.h"
#include "flow/IGameMediator.h"
#include "host/physics/Collider.h"
#include "host/tweens/Tweens.h"
#include "world/enemies/IAttackable.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float FallHeight = -50;
constexpr float FallDuration = 3;

} // namespace

void CreatureCliffTrigger::OnTriggerEnter(Host::Collider& other) {
    auto* creature = other.GetObject().FindInParents<Player::Creature>();
    // The latch is set only after a creature has been found, because || stops at the first true
    // operand. Other objects therefore don't use it up, and a creature's second collider is turned
    // away here.
    if (!creature || std::exchange(_didCatchCreature, true)) {
        return;
    }
    if (!creature->GetHealth().IsDead()) {
        creature->GetHealth().Kill();
        _gameMediator->CreatureDied();
    }
    creature->GetFollowingCamera().RemoveTarget();
    creature->GetPusherObject().SetEnabled(false);
    Host::Tweens::MoveY(this, creature->ContainerTransform(), FallHeight, FallDuration).SetEase(Host::Ease::InSine);
}

void PlayerFallDeathZone::Construct(IGameMediator& gameMediator, Player::Creature& creature) {
    _gameMediator = &gameMediator;
    _creature = &creature;
}

void PlayerFallDeathZone::OnTriggerEnter(Host::Collider& /*other*/) {
    if (_creature->GetHealth().CurrentHealth() > 0) {
        _gameMediator->CreatureDied();
    }
}

void KillEnemyTrigger::OnTriggerEnter(Host::Collider& other) {
    // A boss that lay down with lives left would make its level impossible to finish.
    if (auto* enemy = other.GetObject().Find<IAttackable>(); enemy && !enemy->IsBoss()) {
        // PrepareForAttack has to come first, since it counts the hit that HandleAttack compares
        // with the kill count. The two false arguments drop no coins and leave the object active,
        // so the ragdoll stays in view.
        enemy->PrepareForAttack(IAttackable::NoAnimation);
        enemy->TurnOnRagdoll();
        enemy->HandleAttack(false, false);
    }
}

void WorldBottom::OnTriggerEnter(Host::Collider& other) {
    other.GetObject().SetActive(false);
    other.GetTransform().SetLocalScale(Host::Zero);
}

} // namespace Karvel::Scripts::Game::World
