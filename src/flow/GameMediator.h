/*
 * Turns each call on the mediator into the event of the matching name, which the interface holds.
 * No state is kept here, so whoever needs to know later must remember it.
 */
#pragma once

#include "flow/IGameMediator.h"

namespace Karvel::Scripts::Infrastructure::Gameplay {

class GameMediator final : public IGameMediator {
public:
    void LevelEndReached() override { OnLevelEndReached.Raise(); }
    void TryEnterFinishLockedDoor() override { OnTryEnterFinishLockedDoor.Raise(); }
    // Listeners get a reference to the caller's own creature, not a copy.
    void CreatureSpawned(Game::Player::Creature& creature) override { OnCreatureSpawned.Raise(creature); }
    void FinishDoorSpawned(Game::World::FinishDoor& finishDoor) override { OnFinishDoorSpawned.Raise(finishDoor); }
    void CreatureDied() override { OnCreatureDied.Raise(); }
    void ReviveRequested() override { OnReviveRequested.Raise(); }
    void GameStarted() override { OnGameStarted.Raise(); }
};

} // namespace Karvel::Scripts::Infrastructure::Gameplay
