/*
 * Gives other code two readings of a running level: how far the creature has come and how many
 * attackables are left. Both getters read stored state, a float and a list, and compute nothing
 * themselves. The mediator, the creature and the door are held by reference and not owned as
 * values.
 */
#pragma once

#include <vector>

#include "host/Host.h"
#include "services/ServicesFwd.h"
#include "world/finish/ILevelProgressionHolder.h"

namespace Karvel::Scripts::Game::Player {
class Creature;
}

namespace Karvel::Scripts::Game::World {

class FinishDoor;

/// Counts the living enemies, and measures the creature's way to the finish door once both have announced themselves.
class LevelProgressionHolder final : public Host::Component, public ILevelProgressionHolder {
public:
    void Construct(IGameMediator& gameMediator);

    float LevelDistanceProgress() const override { return _levelDistanceProgress; }
    // The list itself is the count, so an attackable that stays in it, or is in it twice, is
    // counted accordingly.
    int AttackablesCountInLevel() const override { return static_cast<int>(_attackablesInLevel.size()); }
    void AddAttackable(IAttackable& attackable) override;

private:
    void OnLateUpdate() override;

    void OnCreatureSpawned(Player::Creature& creature);
    void OnFinishDoorSpawned(FinishDoor& door);
    void OnAttackableDied(IAttackable& attackable);
    void MeasureStart();

    IGameMediator* _gameMediator = nullptr;
    Host::Ref<Player::Creature> _creature;
    Host::Ref<FinishDoor> _finishDoor;
    float _maxDistanceToEnd = 0;
    float _levelDistanceProgress = 0;
    std::vector<Host::Ref<IAttackable>> _attackablesInLevel;
};

} // namespace Karvel::Scripts::Game::World
