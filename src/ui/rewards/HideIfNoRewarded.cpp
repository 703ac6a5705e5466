/*
 * Checks for an advert on each enable and, if none can be offered, hides the object until a video
 * has loaded.
 */
#include "ui/rewards/HideIfNoRewarded.h"

#include "services/publisher/IAdvertisingService.h"
#include "ui/Adverts.h"

namespace Karvel::Scripts::UI {

void HideIfNoRewarded::OnEnable() {
    if (CanOfferAdvert("level_fail_mfzs")) {
        return;
    }
    GetObject().SetActive(false);
    // Repeated enables would otherwise stack up subscriptions.
    _advertisingService->RewardedVideoLoaded.RemoveAll(this);
    _advertisingService->RewardedVideoLoaded.Add(this, &HideIfNoRewarded::OnRewardedVideoLoaded);
}

void HideIfNoRewarded::OnRewardedVideoLoaded() {
    GetObject().SetActive(true);
}

} // namespace Karvel::Scripts::UI
