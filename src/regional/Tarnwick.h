#pragma once

#include <string>
#include <string_view>

#include "host/events/Callback.h"

namespace Karvel::Scripts::Regional {

/// The facade through which the services reach the publisher kits. In this edition start-up and the cohort go to the
/// global kit, level reports and rewarded adverts to the regional one, and the rest is answered here without an advert.
class Tarnwick {
public:
    static void SubscribeOnInitFinishedEvent(Host::Callback<bool> onInitFinished);
    static std::string GetPlayerCohort();

    /// Both report first, and then run the attack trial's hook.
    static void OnGameStarted(std::string_view levelNumber);
    static void OnGameFinished(bool levelComplete, float score, std::string_view levelNumber);
    static void OnGameInteractable() {}

    static bool IsRewardedVideoAvailable() { return true; }
    static void ShowRewardedVideo(Host::Callback<bool> onComplete, std::string_view rewardedType);

    static void ShowInterstitial(const Host::Callback<>& onComplete, bool /*ignoreConditions*/,
                                 std::string_view /*interstitialType*/) {
        onComplete();
    }
    static void SetInterstitialAdsDisplayConditions(int /*secondsBeforeFirst*/, int /*secondsBetween*/,
                                                    int /*gamesBetween*/, int /*secondsAfterRewarded*/) {}

    static bool IsBannerAvailable() { return true; }
    static void ShowBanner(const Host::Callback<float>& /*onDisplayedWithHeight*/) {}
    static void HideBanner() {}
};

} // namespace Karvel::Scripts::Regional
