/*
 * Declares thin adapters over the kit facade, one for each publisher interface. The analytics,
 * advertising and cohort adapters declare no data of their own and pass each call straight on. The
 * initializer is the exception: a flag and one callback slot link the request to be notified with
 * the moment when the facade reports that it is ready.
 */
#pragma once

#include "services/publisher/IABTestingService.h"
#include "services/publisher/IAdvertisingService.h"
#include "services/publisher/IAnalyticsService.h"
#include "services/publisher/ISystemsInitializer.h"

// The services that the game binds: each hands its calls on to the facade of the publisher kits.
namespace Karvel::Scripts::Services {

namespace ProjectInitialization {

// Derives from Host::Owner because it subscribes one of its own methods to the facade's event,
// which the other adapters do not do.
class PelisarSystemsInitializer final : public ISystemsInitializer, public Host::Owner {
public:
    void StartSystemsInitialization() override;
    void GetNotifiedWhenSystemDidInitialized(Host::Callback<bool> onComplete) override;

private:
    // Called by the facade through the subscription made in StartSystemsInitialization, not by
    // users of this class.
    void OnPelisarInitialized();

    // Goes from false to true once; nothing here resets it.
    bool _tarnwickInitialized = false;
    // Written only while the flag is false. After that, callers are answered directly and this
    // slot is no longer replaced.
    Host::Callback<bool> _onInitializeCallback;
};

} // namespace ProjectInitialization

namespace Analytics {

class TarnwickAnalyticsService final : public IAnalyticsService {
public:
    void OnGameStarted(const std::string& levelNumber) override;
    void OnGameFinished(bool isUserCompleteLevel, float score, const std::string& levelNumber) override;
    void OnGameInteractable() override;
};

} // namespace Analytics

namespace Advertising {

class PelisarAdvertisingService final : public IAdvertisingService {
public:
    bool IsRewardedAvailable() const override;
    void ShowRewardedAd(std::string_view placement, Host::Callback<bool> onRewardedAdClosed) override;
    void ShowInterstitial(std::string_view placement, Host::Callback<> onInterstitialAdClosed) override;
    void ShowBanner(Host::Callback<> onDisplayed) override;
    void HideBanner() override;
    void SetInterstitialAdsDisplayConditions(int beforeFirst, int between, int gamesBetween,
                                             int afterRewarded) override;
};

} // namespace Advertising

namespace ABTesting {

class PelisarABTestingService final : public IABTestingService {
public:
    std::string GetPlayerCohort() const override;
};

} // namespace ABTesting

} // namespace Karvel::Scripts::Services
