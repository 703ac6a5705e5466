/*
 * Logs each call and then, where the caller passed a completion, runs it before returning, so the
 * game's flow carries on with no advert on screen. The cohort service works differently: it loads
 * one authored asset in its constructor and reads from it later.
 */
#include "services/publisher/DevServices.h"

#include <fmt/format.h>

#include "services/runtime/IAssetsProvider.h"

namespace Karvel::Scripts::Services {

namespace {

constexpr std::string_view CohortSettingsPath = "CohortSettings/DevPlayerCohortSetting";

} // namespace

void Analytics::DevAnalyticsService::OnGameFinished(bool isUserCompleteLevel, float score,
                                                    const std::string& levelNumber) {
    // With true, 12.5 and "3" the line reads "OnGameFinished: True : 12.5 : 3".
    Host::Log::Info(
        fmt::format("OnGameFinished: {} : {} : {}", isUserCompleteLevel ? "True" : "False", score, levelNumber));
}

namespace Advertising {

void DevAdvertisingService::ShowRewardedAd(std::string_view placement, Host::Callback<bool> onRewardedAdClosed) {
    Host::Log::Info(fmt::format("Show Rewarded: {}", placement));
    // The reward is granted every time, and the caller's completion runs inside its own call to
    // ShowRewardedAd, so the caller must have its state ready before it asks.
    onRewardedAdClosed(true);
}

void DevAdvertisingService::ShowInterstitial(std::string_view placement, Host::Callback<> onInterstitialAdClosed) {
    Host::Log::Info(fmt::format("Show Interstitial: {}", placement));
    onInterstitialAdClosed();
}

void DevAdvertisingService::ShowBanner(Host::Callback<> onDisplayed) {
    Host::Log::Info("Show Banner");
    onDisplayed();
}

void DevAdvertisingService::SetInterstitialAdsDisplayConditions(int first, int between, int games, int afterReward) {
    Host::Log::Info(fmt::format("Ads setted to: {0}/{1}/{2}/{3}", first, between, games, afterReward));
}

} // namespace Advertising

// An asset must exist at CohortSettingsPath: Load gives null when there is none, and
// GetPlayerCohort reads through this reference.
ABTesting::DevABTestingService::DevABTestingService(IAssetsProvider& assetsProvider)
    : _playerCohortSetting(assetsProvider.Load<DevPlayerCohortSetting>(CohortSettingsPath)) {}

} // namespace Karvel::Scripts::Services
