/*
 * Ends a won level. The shared Enter stops input, frees the camera and lets the derived class
 * choose the screens, then raises the difficulty and reports the win. The chest room leads to the
 * win screen, whose next button moves the player on by a reload.
 */
#include "flow/states/WonState.h"

#include "creature/camera/FollowingCamera.h"
#include "regional/ads/VeskAdsManager.h"
#include "regional/analytics/TjDataManager.h"
#include "services/input/IInputService.h"
#include "ui/chests/ChestRoomScreen.h"
#include "ui/screens/LevelEndScreens.h"
#include "world/difficulty/IDifficultyService.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

void VictoryState::Enter() {
    _level.Input.SetActive(false);
    _level.Camera.RemoveTarget();
    ShowEndScreens();
    _level.Difficulty.IncreaseDifficulty();
    _level.ReportFinish(true, _level.Progress.Level);
}

void VictoryState::Exit() {
    LevelEndState::Exit();
    // Either screen may be absent: a bonus level shows the base class's result screen instead, and
    // a first level has no chest room.
    if (_winScreen) {
        _winScreen->OnNextButtonPressed.RemoveAll(this);
    }
    if (_chestRoomScreen) {
        _chestRoomScreen->OnWinScreenRequired.RemoveAll(this);
    }
}

void VictoryState::ShowWinScreen() {
    _winScreen = &_level.Show<UI::WinScreen>();
    Once(_winScreen->OnNextButtonPressed, [this] {
        // Raised before the reload, so that the scene comes back on the next level: after a win on
        // level 4, it loads with 5.
        ++_level.Progress.Level;
        Reload();
    });
}

void VictoryState::ShowChestRoom() {
    _chestRoomScreen = &_level.Show<UI::ChestRoomScreen>();
    Once(_chestRoomScreen->OnWinScreenRequired, [this] { ShowWinScreen(); });
}

void WonState::Enter() {
    VictoryState::Enter();
    Regional::TjDataManager::Instance->self_game(LevelText(_level.Progress.Level), 1);
}

void WonState::ShowEndScreens() {
    if (_level.Location.IsBonusLevel()) {
        ShowBonusResult(BonusRetryPlacement);
    } else if (IsFirstLevel()) {
        ShowWinScreen();
    } else {
        Regional::VeskAdsManager::Instance->ShowAds_Portrait();
        // Here the chest room opens whatever the number of keys, unlike in the alternative flow.
        ShowChestRoom();
    }
}

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
