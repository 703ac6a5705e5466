/*
 * Plays a level of the live flow on top of the shared playing state. A death either loses at once
 * or opens the revive offer, whose button runs a rewarded advert with time stopped.
 */
#include "flow/states/GameplayState.h"

#include "regional/ads/VeskAdsManager.h"
#include "services/publisher/IAdvertisingService.h"
#include "world/audio/ISfxPlayer.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::Infrastructure::Gameplay::States {

namespace {

constexpr std::string_view RevivePlacement = "level_fail_mfzs";

} // namespace

void GameplayState::Enter() {
    _sfxPlayer.SetIsInGameplay(true);
    PlayingState::Enter();
}

void GameplayState::Exit() {
    _sfxPlayer.SetIsInGameplay(false);
    PlayingState::Exit();
}

bool GameplayState::AllowsFever() const {
    return !_level.Location.IsBonusLevel();
}

void GameplayState::OnCreatureDied() {
    // The advert is asked about last, so a bonus level or a second death loses without asking.
    if (_level.Location.IsBonusLevel() || HasOfferedRevive() ||
        !Regional::VeskAdsManager::Instance->IsAdReady(RevivePlacement, true)) {
        Lose();
    } else {
        OfferRevive();
    }
}

void GameplayState::OnReviveButtonPressed() {
    Host::Time::SetScale(0);
    const auto onClosed = [this](bool isGranted) {
        // Time resumes before the outcome is handled, granted or not; otherwise a refused advert
        // would leave the scale at 0.
        Host::Time::SetScale(1);
        OnReviveAdvertClosed(isGranted);
    };
    _level.Advertising.ShowRewardedAd(RevivePlacement, {this, onClosed});
}

} // namespace Karvel::Scripts::Infrastructure::Gameplay::States
