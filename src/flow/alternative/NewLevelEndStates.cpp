/*
 * Ends a level in the alternative flow by wrapping the shared end states. Each Enter stores the
 * creature's health, if a bonus level is next, before the base Enter runs, and each
 * LeaveBonusLevel tries to restore it before the reload. A win past the first level goes through
 * an interstitial to ShowResult, which picks the screen.
 */
#include "flow/alternative/NewLevelEndStates.h"

#include "creature/body/Creature.h"
#include "creature/health/Health.h"
#include "services/publisher/IAdvertisingService.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::NewGame::NewInfrastructure::States {

namespace {

constexpr int KeysForChestRoom = 3;

void StoreHealthBeforeBonusLevel(const Infrastructure::Gameplay::LevelServices& level) {
    if (level.Location.IsLevelBeforeBonus()) {
        level.Creature.GetHealth().SaveLifeBeforeBonus();
    }
}

} // namespace

void NewWonState::Enter() {
    StoreHealthBeforeBonusLevel(_level);
    VictoryState::Enter();
}

void NewWonState::ShowEndScreens() {
    if (IsFirstLevel()) {
        ShowResult();
    } else {
        _level.Advertising.ShowInterstitial("win_interstitial", {this, &NewWonState::ShowResult});
    }
}

void NewWonState::LeaveBonusLevel() {
    _level.Creature.GetHealth().TryRestoreLifeBeforeBonus();
    Reload();
}

void NewWonState::ShowResult() {
    if (_level.Location.IsBonusLevel()) {
        ShowBonusResult("lose_retry_bonus_rewarded");
    } else if (IsFirstLevel() || _level.Player.ChestKeys < KeysForChestRoom) {
        ShowWinScreen();
    } else {
        // Reached with three keys or more: with two, the win screen comes at once, and with three
        // the chest room opens first and leads on to it.
        ShowChestRoom();
    }
}

void NewLoseState::Enter() {
    StoreHealthBeforeBonusLevel(_level);
    LoseState::Enter();
}

void NewLoseState::LeaveBonusLevel() {
    _level.Creature.GetHealth().TryRestoreLifeBeforeBonus();
    LoseState::LeaveBonusLevel();
}

} // namespace Karvel::Scripts::NewGame::NewInfrastructure::States
