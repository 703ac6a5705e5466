#pragma once

#include "flow/states/PlayingState.h"

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

/// The live flow's level in play: the first death offers a revive if its advert is ready, and any other loses.
class GameplayState final : public PlayingState {
public:
    GameplayState(LevelServices& level, Game::World::ISfxPlayer& sfxPlayer)
        : PlayingState(level), _sfxPlayer(sfxPlayer) {}

    void Enter() override;
    void Exit() override;

private:
    bool AllowsFever() const override;
    void OnLevelEndReached() override { Win(); }
    void OnCreatureDied() override;
    void OnReviveButtonPressed() override;

    Game::World::ISfxPlayer& _sfxPlayer;
};

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
