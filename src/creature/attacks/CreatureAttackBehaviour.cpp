/*
 * Finds enemies through a trigger, picks one to fight and runs one attack at a time. Entering and
 * leaving the trigger maintain the list of enemies within reach, and OnUpdate takes the first that
 * is both aimed at and in sight. Position and chance suggest an attack, which ApplySavedState may
 * replace according to equipment and locks. Attack then switches the trigger off and empties the
 * list, so OnUpdate finds nobody until FinishAttack, called back by the attack, switches it on
 * again.
 */
#include "creature/attacks/CreatureAttackBehaviour.h"

#include "creature/attacks/CreatureAttack.h"
#include "creature/body/Creature.h"
#include "creature/catalogues/Upgrade.h"
#include "creature/fever/FeverMode.h"
#include "creature/legs/Leg.h"
#include "host/physics/Collider.h"
#include "host/physics/Physics.h"
#include "services/input/IInputService.h"
#include "world/enemies/IAttackable.h"

namespace Karvel::Scripts::Game::Player {

namespace {

// How squarely the player must steer at an enemy, as a cosine.
constexpr float NearAimDistance = 3;
// About 49 degrees to either side for a full-length input.
constexpr float NearAim = 0.65f;
// About 26 degrees, so a distant enemy must be steered at more exactly.
constexpr float FarAim = 0.9f;

constexpr float EyeDrop = 0.25f;
constexpr float SightRange = 10;

/// From higher up, as on a wall, the creature is never behind anybody.
constexpr float MaxSneakHeight = 2.75f;
constexpr float FeverThrowChance = 0.45f;
constexpr float CloseDistance = 2.2f;
constexpr float MinBumpHeight = 0.5f;
constexpr float CloseBombChance = 0.51f;
constexpr float FarBombChance = 0.3f;
constexpr float FarBombOrElectrocuteChance = 0.65f;

} // namespace

void CreatureAttackBehaviour::Describe(Host::Fields& fields) {
    fields.Required("creature", _creature);
    fields.Required("attackTrigger", _attackTrigger);
    fields.Required("ignoreLayers", _ignoreLayers);
    fields.Required("decimateAttack", _decimateAttack);
    fields.Required("throwAttack", _throwAttack);
    fields.Required("bumpAttack", _bumpAttack);
    fields.Required("bombAttack", _bombAttack);
    fields.Required("electrocuteAttack", _electrocuteAttack);
    fields.Required("attackRangeUpgrade", _attackRangeUpgrade);
    fields.Optional("useEquipableAttacks", _useEquipableAttacks);
}

float CreatureAttackBehaviour::AttackColliderRadius() const {
    return _attackTrigger->Radius();
}

void CreatureAttackBehaviour::OnCreate() {
    // The order matters to ApplySavedState: the last equipped attack wins, but the first one still
    // due to be shown does.
    _allAttacks = {_decimateAttack, _throwAttack, _bumpAttack, _bombAttack, _electrocuteAttack};
    for (CreatureAttack* attack : _allAttacks) {
        attack->InitializeBehaviour(*_creature);
    }
    UpdateRadius();
    _creature->SettingsChanged.Add(this, &CreatureAttackBehaviour::UpdateRadius);
    _attackRangeUpgrade->LevelIncremented.Add(this, &CreatureAttackBehaviour::UpdateRadius);
}

void CreatureAttackBehaviour::OnDestroy() {
    // The attacks are shared assets that outlive this component, so their running tweens must be
    // stopped here.
    for (CreatureAttack* attack : _allAttacks) {
        attack->DeInitializeBehaviour();
    }
}

void CreatureAttackBehaviour::UpdateRadius() {
    // A settings radius of 3 with an upgrade value of 1.5 gives a reach of 4.5.
    _attackTrigger->SetRadius(_creature->CurrentSettings().AttackBehaviourRadius() *
                              _attackRangeUpgrade->CurrentValue());
}

void CreatureAttackBehaviour::OnTriggerEnter(Host::Collider& other) {
    auto* attackable = other.GetObject().Find<World::IAttackable>();
    // An enemy already listed isn't added again, so one that is reported twice still has a single
    // entry to erase.
    if (attackable && attackable->IsAlive() && attackable->CanBeAttacked() &&
        std::find(_attackablesInside.begin(), _attackablesInside.end(), attackable) == _attackablesInside.end()) {
        _attackablesInside.emplace_back(attackable);
    }
}

void CreatureAttackBehaviour::OnTriggerExit(Host::Collider& other) {
    std::erase(_attackablesInside, other.GetObject().Find<World::IAttackable>());
}

void CreatureAttackBehaviour::OnUpdate() {
    // Enemies can die or vanish without leaving the trigger. They have to go first, because the
    // search below dereferences every entry.
    std::erase_if(_attackablesInside, [](const auto& attackable) { return !attackable || !attackable->IsAlive(); });
    // Entries stand in the order of arrival, so the longest-present enemy that qualifies is
    // chosen, not the nearest.
    const auto victim = std::ranges::find_if(_attackablesInside, [this](const auto& attackable) {
        return IsAimedAt(*attackable) && IsInSight(*attackable);
    });
    if (victim != _attackablesInside.end()) {
        Attack(**victim, ChooseByPosition(**victim));
    }
}

bool CreatureAttackBehaviour::IsAimedAt(const World::IAttackable& attackable) const {
    const Host::Vec3 toEnemy = Host::Flat(attackable.GetTransform().Position() - GetTransform().Position());
    const float distance = Host::Length(toEnemy);
    const float aim = Host::Dot(Host::Normalized(toEnemy), Host::OnGround(_inputService->Axis()));
    // Closer than the start distance, steering doesn't matter. Beyond it the input's length counts
    // too: a half-length input straight at an enemy gives 0.5, which fails even the near limit.
    return distance < _creature->CurrentSettings().DistanceToStartAttack() ||
           aim > (distance < NearAimDistance ? NearAim : FarAim);
}

bool CreatureAttackBehaviour::IsInSight(const World::IAttackable& attackable) const {
    const Host::Vec3 eye = GetTransform().Position() + Host::Down * EyeDrop;
    const auto hit =
        Host::Physics::Raycast(eye, attackable.GetTransform().Position() - eye, SightRange, ~_ignoreLayers);
    // The ray must strike this very enemy. A wall or another enemy in between blocks the attack,
    // unless its layer is ignored.
    return hit && hit->collider->GetObject().Find<World::IAttackable>() == &attackable;
}

CreatureAttack& CreatureAttackBehaviour::ChooseByPosition(const World::IAttackable& attackable) const {
    const Host::Vec3 position = GetTransform().Position();
    const Host::Vec3 fromEnemy = position - attackable.GetTransform().Position();
    // A dot product of zero or less means that the creature is behind the enemy or exactly beside
    // it.
    if (Host::Dot(attackable.GetTransform().Forward(), fromEnemy) <= 0 && position.y <= MaxSneakHeight) {
        const bool throws = _creature->GetFeverMode().IsActivated() && Host::Random::Value() < FeverThrowChance;
        return throws ? *_throwAttack : *_decimateAttack;
    }
    // Height is left out of this distance, so a creature right above an enemy counts as close.
    if (Host::Length(Host::Flat(fromEnemy)) < CloseDistance) {
        const bool isLow = _creature->VisualTransform().Position().y < MinBumpHeight;
        return isLow || Host::Random::Value() < CloseBombChance ? *_bombAttack : *_bumpAttack;
    }
    // One draw serves both tests, which splits the chances into 30% bomb, 35% electrocute and 35%
    // throw: 0.2 gives the bomb, 0.5 electrocutes and 0.8 throws.
    const float draw = Host::Random::Value();
    if (draw < FarBombChance) {
        return *_bombAttack;
    }
    return draw < FarBombOrElectrocuteChance ? *_electrocuteAttack : *_throwAttack;
}

CreatureAttack& CreatureAttackBehaviour::ApplySavedState(CreatureAttack& choice) const {
    CreatureAttack* attack = &choice;
    for (CreatureAttack* other : _allAttacks) {
        if (_useEquipableAttacks) {
            // With nothing equipped, the choice made by position stands.
            attack = other->IsEquipped() ? other : attack;
        } else if (&choice != _decimateAttack && other->IsUnlocked() && other->ShouldBeShowedForced()) {
            // A newly unlocked attack replaces the choice while it has showings left, but never a
            // decimate choice.
            return *other;
        }
    }
    if (attack->IsUnlocked()) {
        return *attack;
    }
    const auto alternatives = attack->AlternativeAttacks();
    const auto unlocked = std::ranges::find_if(alternatives, &CreatureAttack::IsUnlocked);
    // Only the attack's own alternatives are searched, not theirs in turn. If none is unlocked,
    // the locked attack is performed after all, so there is always one to run.
    return unlocked != alternatives.end() ? **unlocked : *attack;
}

void CreatureAttackBehaviour::Attack(World::IAttackable& attackable, CreatureAttack& attack) {
    // The trigger reports everybody anew when it is switched on again.
    _attackTrigger->SetEnabled(false);
    // The victim was passed as the object itself, not as its list entry, so emptying the list
    // leaves the reference valid.
    _attackablesInside.clear();

    CreatureAttack& performed = attackable.IsBoss() ? *_decimateAttack : ApplySavedState(attack);
    // Set before the event, so listeners that ask IsInAttack already get true.
    _isInAttack = true;
    Attacking.Raise(performed);
    performed.PerformAttack(attackable, {this, &CreatureAttackBehaviour::FinishAttack});
}

void CreatureAttackBehaviour::FinishAttack() {
    _isInAttack = false;
    // The body leaps where its legs cannot step; those it has left behind step at once.
    for (const auto& leg : _creature->Legs()) {
        if (leg->GetObject().ActiveInHierarchy()) {
            leg->CatchUp();
        }
    }
    FinishedAttack.Raise();
    // Comes last, so that legs and listeners are done with this attack before new enemies can be
    // reported.
    _attackTrigger->SetEnabled(true);
}

} // namespace Karvel::Scripts::Game::Player
