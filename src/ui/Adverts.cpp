/*
 * Gives the screens free functions over the one VeskAdsManager instance, so they need not know the
 * manager.
 */
#include "ui/Adverts.h"

#include "host/tweens/Tweens.h"
#include "regional/ads/VeskAdsManager.h"

namespace Karvel::Scripts::UI {
namespace {

using Regional::VeskAdsManager;

constexpr float InterstitialDelay = 1;

} // namespace

bool CanOfferAdvert(std::string_view placement) {
    // The true asks for the analytics report as well; IsAdvertReady passes false to leave it out.
    return VeskAdsManager::Instance->IsAdReady(placement, true);
}

bool IsAdvertReady(std::string_view placement) {
    return VeskAdsManager::Instance->IsAdReady(placement, false);
}

void ShowNativeBanner() {
    VeskAdsManager::Instance->ShowAds_Portrait();
}

void HideNativeBanner() {
    // As the application ends, the manager may have gone first.
    if (VeskAdsManager::Instance) {
        VeskAdsManager::Instance->HideOriAds();
    }
}

void RequestInterstitialSoon(std::string_view placement) {
    // The application owns the delay, so it outlives the asker. The placement is copied because
    // the text behind a string_view may be gone when the delay ends, and the manager is looked up
    // only then.
    Host::Tweens::After(&Host::App(), InterstitialDelay,
                        [name = std::string(placement)] { VeskAdsManager::Instance->OpenPlaqueAds(name); });
}

} // namespace Karvel::Scripts::UI
