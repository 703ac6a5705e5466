/*
 * Two components that set their own object's active state each time they are enabled, one from the
 * readiness of its advert place, the other from the icon flag that VeskAdsManager keeps.
 */
#include "regional/ads/AdvertSwitches.h"

#include "regional/ads/VeskAdsManager.h"

namespace Karvel::Scripts::Regional {

namespace {

/// Long enough to catch a switch that is read shortly after start-up.
constexpr float SecondCheckDelay = 1.5f;

} // namespace

void ButtonAdsReady::OnEnable() {
    Host::Log::Info(GetObject().Name());
    const bool isReady = VeskAdsManager::Instance->IsAdReady(AdsPlace, true);
    GetObject().SetActive(isReady);
    if (isReady) {
        VeskAdsManager::TjAdReadyPos(AdsPlace);
    }
}

void AdsIconEnable::OnEnable() {
    GetObject().SetActive(VeskAdsManager::IsAudioShowAds());
    // The line above may just have hidden the object; only one still showing needs a second look.
    if (GetObject().ActiveInHierarchy()) {
        StartRoutine(CheckAgain());
    }
}

Host::Routine AdsIconEnable::CheckAgain() {
    co_await Host::Wait(SecondCheckDelay);
    // By now VeskAdsManager::ReadIconSwitch may have replaced the initial true with the remote
    // value.
    GetObject().SetActive(VeskAdsManager::IsAudioShowAds());
}

} // namespace Karvel::Scripts::Regional
