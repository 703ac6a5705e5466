/*
 * Separates the game from whatever shows the adverts: callers name a placement, or ask for a
 * banner, and hear the outcome through a completion.
 */
#pragma once

#include <string_view>

#include "host/events/Event.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Services::Advertising {

class IAdvertisingService {
public:
    virtual ~IAdvertisingService() = default;

    Host::Event<> RewardedVideoLoaded;

    virtual bool IsRewardedAvailable() const = 0;
    /// The completion hears whether the reward was granted, and may come before this returns.
    virtual void ShowRewardedAd(std::string_view placement, Host::Callback<bool> onRewardedAdClosed) = 0;
    virtual void ShowInterstitial(std::string_view placement, Host::Callback<> onInterstitialAdClosed) = 0;
    // The default belongs to calls through this interface. The overrides declare none, so a call
    // on a concrete type has to pass a callback.
    virtual void ShowBanner(Host::Callback<> onDisplayed = {}) = 0;
    virtual void HideBanner() = 0;
    // Three arguments are seconds and the third is a count of games. All are plain ints, so the
    // compiler accepts them in the wrong order.
    virtual void SetInterstitialAdsDisplayConditions(int delayInSecondsBeforeFirstInterstitialAd,
                                                     int delayInSecondsBetweenInterstitialAds,
                                                     int maxGamesBetweenInterstitialAds,
                                                     int delayInSecondsBetweenRewardedVideoAndInterstitial) = 0;
};

} // namespace Karvel::Scripts::Services::Advertising
