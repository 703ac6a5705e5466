/*
 * Tracks the enemies left and the creature's progress towards the finish door. Creature and door
 * are announced through the mediator in either order, and whichever comes second fixes the
 * starting distance. Late updates then measure the current distance against it.
 */
#include "world/finish/LevelProgressionHolder.h"

#include "core/CustomExtensions.h"
#include "creature/body/Creature.h"
#include "flow/IGameMediator.h"
#include "world/enemies/IAttackable.h"
#include "world/finish/FinishDoor.h"

namespace Karvel::Scripts::Game::World {

void LevelProgressionHolder::Construct(IGameMediator& gameMediator) {
    _gameMediator = &gameMediator;
    // Subscribed this early because progress stays at 0 if either announcement is missed.
    gameMediator.OnCreatureSpawned.Add(this, &LevelProgressionHolder::OnCreatureSpawned);
    gameMediator.OnFinishDoorSpawned.Add(this, &LevelProgressionHolder::OnFinishDoorSpawned);
}

void LevelProgressionHolder::AddAttackable(IAttackable& attackable) {
    _attackablesInLevel.emplace_back(&attackable);
    attackable.Die.Add(this, &LevelProgressionHolder::OnAttackableDied);
}

void LevelProgressionHolder::OnLateUpdate() {
    // A creature that began as far from the origin as the door has no way to measure: its progress stays 0, not NaN.
    if (_creature && _finishDoor && _maxDistanceToEnd != 0) {
        const float distance = DistanceToEnd(*_finishDoor, _creature->GetTransform().Position());
        // With the door 10 from the origin and a start at 2, the full distance is 100 - 4 = 96. A
        // creature at 6 has 100 - 36 = 64 left, which maps to a progress of about 0.33.
        _levelDistanceProgress = CustomExtensions::Remap(distance, _maxDistanceToEnd, 0, 0, 1);
    }
}

void LevelProgressionHolder::OnCreatureSpawned(Player::Creature& creature) {
    // After this the first creature is the one followed, and later spawns are ignored.
    _gameMediator->OnCreatureSpawned.RemoveAll(this);
    _creature = &creature;
    MeasureStart();
}

void LevelProgressionHolder::OnFinishDoorSpawned(FinishDoor& door) {
    _gameMediator->OnFinishDoorSpawned.RemoveAll(this);
    _finishDoor = &door;
    MeasureStart();
}

void LevelProgressionHolder::OnAttackableDied(IAttackable& attackable) {
    AttackableDied.Raise();
    attackable.Die.RemoveAll(this);
    // Removes every entry for this enemy, so one that was added twice leaves nothing behind.
    std::erase_if(_attackablesInLevel, [&attackable](const auto& entry) { return entry.Get() == &attackable; });
}

void LevelProgressionHolder::MeasureStart() {
    if (_creature && _finishDoor) {
        _maxDistanceToEnd = DistanceToEnd(*_finishDoor, _creature->GetTransform().Position());
    }
}

} // namespace Karvel::Scripts::Game::World
