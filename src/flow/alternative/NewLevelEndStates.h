#pragma once

#include "flow/states/LoseState.h"
#include "flow/states/WonState.h"

// Both states carry the creature's health round a bonus level: they store it as the level before ends, and give it back
// as the bonus level is left.
namespace Karvel::Scripts::NewGame::NewInfrastructure::States {

/// The alternative flow's won level: an interstitial first, and the chest room only for three keys.
class NewWonState final : public Infrastructure::Gameplay::States::VictoryState {
public:
    explicit NewWonState(Infrastructure::Gameplay::LevelServices& level)
        : VictoryState(level, Infrastructure::Gameplay::AlternativeScene) {}

    void Enter() override;

private:
    void ShowEndScreens() override;
    void LeaveBonusLevel() override;

    void ShowResult();
};

/// The alternative flow's lost level.
class NewLoseState final : public Infrastructure::Gameplay::States::LoseState {
public:
    explicit NewLoseState(Infrastructure::Gameplay::LevelServices& level)
        : LoseState(level, Infrastructure::Gameplay::AlternativeScene) {}

    void Enter() override;

private:
    void LeaveBonusLevel() override;
};

} // namespace Karvel::Scripts::NewGame::NewInfrastructure::States
