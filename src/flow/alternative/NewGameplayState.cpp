/*
 * Decides how a level of the alternative flow ends, from the level's end being reached, the
 * creature's deaths and the answers to the offers. A death further into a location first moves the
 * progress record back to the location's start; a granted advert or a reached level end restores
 * it. Once _isDecided is set, later events change nothing.
 */
#include "flow/alternative/NewGameplayState.h"

#include "creature/camera/FollowingCamera.h"
#include "services/input/IInputService.h"
#include "services/publisher/IAdvertisingService.h"
#include "ui/alternative/LoseProgressReviveScreen.h"
#include "ui/alternative/TutorialCompletedScreen.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::NewGame::NewInfrastructure::States {

namespace {

// Reaching the end of this level brings up an extra screen, and deaths up to it never cost
// progress.
constexpr int LastTutorialLevel = 2;
constexpr std::string_view RevivePlacement = "revive";

} // namespace

bool NewGameplayState::AllowsFever() const {
    return !_level.Location.IsBonusLevel() && !_level.Location.IsBossLevel();
}

void NewGameplayState::OnLevelEndReached() {
    // Sets the flag and tests its old value in one go, so a second arrival cannot win twice.
    if (std::exchange(_isDecided, true)) {
        return;
    }
    // The creature may have died during its last blow on the boss.
    GiveProgressBack();
    // Must follow the restoring. At level 4, third in its location, a pending offer has the record
    // at 2, which would pass for the last tutorial level.
    if (_level.Progress.Level != LastTutorialLevel) {
        Win();
        return;
    }
    _level.Input.SetActive(false);
    _level.Camera.RemoveTarget();
    _tutorialCompletedScreen = &_level.Show<NewUI::TutorialCompletedScreen>();
    _tutorialCompletedScreen->OnFinished.Add(this, &NewGameplayState::OnTutorialCompleteScreenFinished);
}

void NewGameplayState::OnTutorialCompleteScreenFinished() {
    _tutorialCompletedScreen->OnFinished.RemoveAll(this);
    Win();
}

void NewGameplayState::OnCreatureDied() {
    // A second death under the way-back offer would move the record back once more; a death under the ordinary revive
    // offer loses, as in the live flow.
    if (_isLostProgressOfferUp || _isDecided) {
        return;
    }
    const bool isBonusLevel = _level.Location.IsBonusLevel();
    const int levelInLocation = _level.Location.GetCurrentLocationInfo().LevelNumberInLocation();
    // The first level of a location has no progress to take, so it falls through to the ordinary
    // revive, offered once and only with an advert ready. On a bonus level a death loses at once.
    if (!isBonusLevel && _level.Progress.Level > LastTutorialLevel && levelInLocation > 1) {
        _isLostProgressOfferUp = true;
        OfferToKeepProgress(levelInLocation);
    } else if (!isBonusLevel && !HasOfferedRevive() && _level.Advertising.IsRewardedAvailable()) {
        OfferRevive();
    } else {
        Lose();
    }
}

void NewGameplayState::OnReviveButtonPressed() {
    const auto onClosed = [this](bool isGranted) {
        // The level may have been decided while the advert was showing, and its answer then comes
        // too late.
        if (_isDecided) {
            return;
        }
        if (isGranted) {
            // Cleared so that a later death is handled again. Without a grant the flag and the
            // lowered record both stay.
            _isLostProgressOfferUp = false;
            GiveProgressBack();
        }
        OnReviveAdvertClosed(isGranted);
    };
    _level.Advertising.ShowRewardedAd(RevivePlacement, {this, onClosed});
}

void NewGameplayState::UnsubscribeFromOffers() {
    PlayingState::UnsubscribeFromOffers();
    // Empty until the first way-back offer, which many levels never make.
    if (_lostProgressReviveScreen) {
        _lostProgressReviveScreen->OnReviveButtonPressed.RemoveAll(this);
        _lostProgressReviveScreen->OnLoseProgressButtonPressed.RemoveAll(this);
    }
}

void NewGameplayState::OfferToKeepProgress(int levelInLocation) {
    _currentLevelInLocation = levelInLocation;
    // Back to the location's first level: level 7, third in its location, becomes 7 + 1 - 3 = 5.
    _level.Progress.Level += 1 - _currentLevelInLocation;
    _lostProgressReviveScreen = &_level.Show<NewUI::LoseProgressReviveScreen>();
    _lostProgressReviveScreen->OnReviveButtonPressed.Add(this, &NewGameplayState::OnReviveButtonPressed);
    _lostProgressReviveScreen->OnLoseProgressButtonPressed.Add(this, &NewGameplayState::OnLoseProgressButtonPressed);
}

void NewGameplayState::OnLoseProgressButtonPressed() {
    _isDecided = true;
    UnsubscribeFromOffers();
    // Reports the level that was lost, 5 + 3 - 1 = 7 in that example, while the record stays at 5
    // for the reload.
    _level.ReportFinish(false, _level.Progress.Level + _currentLevelInLocation - 1);
    const auto reload = [this] { _level.Reload(Infrastructure::Gameplay::AlternativeScene); };
    _level.Advertising.ShowInterstitial("lose_progress_interstitial", {this, reload});
}

// Undoes OfferToKeepProgress. The position is reset to 0 in the same step, so a repeated call, or
// one without an offer, adds nothing.
void NewGameplayState::GiveProgressBack() {
    if (_currentLevelInLocation > 0) {
        _level.Progress.Level += std::exchange(_currentLevelInLocation, 0) - 1;
    }
}

} // namespace Karvel::Scripts::NewGame::NewInfrastructure::States
