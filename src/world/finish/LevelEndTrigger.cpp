/*
 * Handles visitors until the creature arrives. The creature closes the trigger, is reported to the
 * mediator and is moved to the end point by a tween, after which its legs fold away.
 */
#include "world/finish/LevelEndTrigger.h"

#include "creature/body/Creature.h"
#include "creature/body/CreatureMovement.h"
#include "creature/legs/Leg.h"
#include "creature/legs/LegRenderer.h"
#include "flow/IGameMediator.h"
#include "host/physics/CharacterController.h"
#include "host/tweens/Tweens.h"
#include "world/ninjas/Ninja.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float WalkDuration = 7;
constexpr float FoldDuration = 0.7f;
constexpr float MaxFoldDelay = 1;

void FoldLegs(const Player::Creature& creature) {
    for (const auto& leg : creature.Legs()) {
        // Each leg draws its own delay, so the last one is folded at most 1 + 0.7 = 1.7 after the
        // walk ends.
        leg->GetLegRenderer().HideLegWithDuration(FoldDuration, Host::Random::Range(0.0f, MaxFoldDelay));
    }
}

} // namespace

void LevelEndTrigger::Describe(Host::Fields& fields) {
    fields.Required("endPoint", _endPoint);
}

void LevelEndTrigger::OnTriggerEnter(Host::Collider& other) {
    if (!_canTrigger) {
        return;
    }
    if (auto* creature = other.GetObject().Find<Player::Creature>()) {
        // Lowered before the mediator is called, so that another entry, even one raised during
        // that call, cannot report the end twice.
        _canTrigger = false;
        _gameMediator->LevelEndReached();
        WalkToEndPoint(*creature);
    } else if (auto* ninja = other.GetObject().Find<Ninja>()) {
        // The flag stays up here, so the creature can still finish the level afterwards.
        ninja->Kill();
    }
}

void LevelEndTrigger::WalkToEndPoint(Player::Creature& creature) {
    // Movement and controller are switched off first, so that they do not compete with the tween
    // for the creature's position.
    creature.GetCreatureMovement().SetEnabled(false);
    creature.GetCharacterController().SetEnabled(false);
    for (const auto& leg : creature.Legs()) {
        leg->SetConsiderMovementState(false);
    }
    _moveTween.Replace(
        Host::Tweens::Move(this, creature.GetTransform(), _endPoint->Position(), WalkDuration).OnComplete([&creature] {
            FoldLegs(creature);
        }));
}

} // namespace Karvel::Scripts::Game::World
