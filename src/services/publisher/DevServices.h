/*
 * Implements the publisher interfaces with no kit behind them: start-up counts as finished from
 * the outset, a rewarded advert is on offer at any time, and the cohort comes from an asset. Apart
 * from that asset and the reference to it, the classes declare no data of their own, so their
 * calls need no particular order. Completions run synchronously, which callers must be able to
 * bear.
 */
#pragma once

#include "host/Host.h"
#include "services/publisher/IABTestingService.h"
#include "services/publisher/IAdvertisingService.h"
#include "services/publisher/IAnalyticsService.h"
#include "services/publisher/ISystemsInitializer.h"

// Twins of the kit adapters that only log, and answer at once. Bind them to run the game without the kits.
namespace Karvel::Scripts::Services {

namespace ProjectInitialization {

class DevSystemsInitializer final : public ISystemsInitializer {
public:
    void StartSystemsInitialization() override { Host::Log::Info("Start Systems Initialization"); }
    // Answers true whether or not StartSystemsInitialization has run. Nothing is stored, so
    // several callers each get their own answer.
    void GetNotifiedWhenSystemDidInitialized(Host::Callback<bool> onComplete) override { onComplete(true); }
};

} // namespace ProjectInitialization

namespace Analytics {

class DevAnalyticsService final : public IAnalyticsService {
public:
    void OnGameStarted(const std::string& levelNumber) override { Host::Log::Info("OnGameStarted: " + levelNumber); }
    void OnGameFinished(bool isUserCompleteLevel, float score, const std::string& levelNumber) override;
    void OnGameInteractable() override { Host::Log::Info("Game Became Interactable"); }
};

} // namespace Analytics

namespace Advertising {

class DevAdvertisingService final : public IAdvertisingService {
public:
    // Availability does not change here, so nothing in this class raises RewardedVideoLoaded.
    bool IsRewardedAvailable() const override { return true; }
    void ShowRewardedAd(std::string_view placement, Host::Callback<bool> onRewardedAdClosed) override;
    void ShowInterstitial(std::string_view placement, Host::Callback<> onInterstitialAdClosed) override;
    void ShowBanner(Host::Callback<> onDisplayed) override;
    void HideBanner() override { Host::Log::Info("Hide Banner"); }
    void SetInterstitialAdsDisplayConditions(int first, int between, int games, int afterReward) override;
};

} // namespace Advertising

namespace ABTesting {

class DevPlayerCohortSetting final : public Host::Asset {
public:
    void Describe(Host::Fields& fields) override { fields.Required("currentCohort", _currentCohort); }

    const std::string& CurrentCohort() const { return _currentCohort; }

private:
    std::string _currentCohort;
};

/// Answers with an authored cohort.
class DevABTestingService final : public IABTestingService {
public:
    // The provider is used only while constructing and is not kept, so it need not outlive this
    // service.
    explicit DevABTestingService(IAssetsProvider& assetsProvider);

    // Copies the cohort out of the asset, so the caller's string does not depend on the asset's
    // lifetime.
    std::string GetPlayerCohort() const override { return _playerCohortSetting->CurrentCohort(); }

private:
    Host::Ref<DevPlayerCohortSetting> _playerCohortSetting;
};

} // namespace ABTesting

} // namespace Karvel::Scripts::Services
