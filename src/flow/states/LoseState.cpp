/*
 * Ends a lost level: input stops, the camera zooms in, the fitting screen is shown and the loss is
 * reported. A plain loss leaves the level number as it was, so its retry button reloads the same
 * level. On the bonus result, next raises the number in the base class and then comes to
 * LeaveBonusLevel here.
 */
#include "flow/states/LoseState.h"

#include <fmt/format.h>

#include "creature/camera/FollowingCamera.h"
#include "regional/analytics/TjDataManager.h"
#include "services/input/IInputService.h"
#include "services/publisher/IAdvertisingService.h"
#include "ui/screens/LevelEndScreens.h"
#include "world/difficulty/IDifficultyService.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

namespace {

constexpr float ZoomFieldOfView = 35;
constexpr float ZoomDuration = 2;

} // namespace

void LoseState::Enter() {
    _level.Input.SetActive(false);
    _level.Camera.ZoomIn(ZoomFieldOfView, ZoomDuration, Host::Ease::Linear);
    const std::string levelText = LevelText(_level.Progress.Level);
    if (_level.Location.IsBonusLevel()) {
        // A lost bonus level leaves the difficulty alone, and its coins are reported in place of a
        // plain loss.
        ShowBonusResult(BonusRetryPlacement);
        Regional::TjDataManager::Instance->self_game1(levelText, fmt::to_string(_level.Player.CoinsInThisLevel));
    } else {
        _loseScreen = &_level.Show<UI::LooseScreen>();
        Once(_loseScreen->OnRetryButtonPressed, [this] { Reload(); });
        _level.Difficulty.DecreaseDifficulty();
        Regional::TjDataManager::Instance->self_game(levelText, 0);
    }
    _level.ReportFinish(false, _level.Progress.Level);
}

void LoseState::Exit() {
    LevelEndState::Exit();
    if (_loseScreen) {
        _loseScreen->OnRetryButtonPressed.RemoveAll(this);
    }
}

void LoseState::LeaveBonusLevel() {
    // The reload waits in the advert's callback, so the scene stays until the interstitial is
    // done.
    _level.Advertising.ShowInterstitial("lose_interstitial", {this, [this] { Reload(); }});
}

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
