/*
 * Forwards publisher calls to the static Tarnwick facade, changing the order or the wrapping of
 * arguments where its signatures differ. Only the initializer adds logic: it remembers that
 * start-up has finished and answers the callback that was waiting. StartSystemsInitialization must
 * be called for that to happen, since it makes the subscription that leads to the flag being set.
 */
#include "services/publisher/KitAdapters.h"

#include "host/engine/Engine.h"
#include "regional/Tarnwick.h"

namespace Karvel::Scripts::Services {

using Regional::Tarnwick;

namespace ProjectInitialization {

void PelisarSystemsInitializer::StartSystemsInitialization() {
    Tarnwick::SubscribeOnInitFinishedEvent({this, &PelisarSystemsInitializer::OnPelisarInitialized});
}

void PelisarSystemsInitializer::GetNotifiedWhenSystemDidInitialized(Host::Callback<bool> onComplete) {
    if (_tarnwickInitialized) {
        // Start-up is already over, so the answer comes inside this call and the stored callback
        // is left alone.
        onComplete(true);
    } else {
        _onInitializeCallback = std::move(onComplete);
    }
}

void PelisarSystemsInitializer::OnPelisarInitialized() {
    // The flag is set before the callback runs, so a callback that asks again from inside is
    // answered at once instead of being stored.
    _tarnwickInitialized = true;
    _onInitializeCallback(true);
}

} // namespace ProjectInitialization

namespace Analytics {

void TarnwickAnalyticsService::OnGameStarted(const std::string& levelNumber) {
    Tarnwick::OnGameStarted(levelNumber);
}

void TarnwickAnalyticsService::OnGameFinished(bool isUserCompleteLevel, float score, const std::string& levelNumber) {
    Tarnwick::OnGameFinished(isUserCompleteLevel, score, levelNumber);
}

void TarnwickAnalyticsService::OnGameInteractable() {
    Tarnwick::OnGameInteractable();
}

} // namespace Analytics

namespace Advertising {

bool PelisarAdvertisingService::IsRewardedAvailable() const {
    // Asked afresh on each call; no answer is cached here, so two calls in a row may differ.
    return Tarnwick::IsRewardedVideoAvailable();
}

void PelisarAdvertisingService::ShowRewardedAd(std::string_view placement, Host::Callback<bool> onRewardedAdClosed) {
    // The facade takes the completion first and the placement last, the reverse of this interface.
    Tarnwick::ShowRewardedVideo(std::move(onRewardedAdClosed), placement);
}

void PelisarAdvertisingService::ShowInterstitial(std::string_view placement, Host::Callback<> onInterstitialAdClosed) {
    Tarnwick::ShowInterstitial(onInterstitialAdClosed, false, placement);
}

void PelisarAdvertisingService::ShowBanner(Host::Callback<> onDisplayed) {
    // The application is named as the owner of the callback, because this service is not a
    // Host::Owner and cannot offer itself.
    Tarnwick::ShowBanner({&Host::App(), std::move(onDisplayed)});
}

void PelisarAdvertisingService::HideBanner() {
    Tarnwick::HideBanner();
}

void PelisarAdvertisingService::SetInterstitialAdsDisplayConditions(int beforeFirst, int between, int gamesBetween,
                                                                    int afterRewarded) {
    // The order is the same on both sides: seconds, seconds, games, seconds.
    Tarnwick::SetInterstitialAdsDisplayConditions(beforeFirst, between, gamesBetween, afterRewarded);
}

} // namespace Advertising

std::string ABTesting::PelisarABTestingService::GetPlayerCohort() const {
    return Tarnwick::GetPlayerCohort();
}

} // namespace Karvel::Scripts::Services
