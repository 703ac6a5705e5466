/*
 * Adds the regional layer's components to the host's registry: the advert and analytics ones
 * directly, the dialogs through RegisterDialogTypes. A new component outside the dialogs needs its
 * own line here.
 */
#include "regional/RegionalTypes.h"

#include "regional/ads/AdvertSwitches.h"
#include "regional/ads/OriginAdsRect.h"
#include "regional/ads/VeskAdsManager.h"
#include "regional/ads/VeskPushItem.h"
#include "regional/analytics/TjDataManager.h"
#include "regional/dialogs/DialogTypes.h"

namespace Karvel::Scripts::Regional {

void RegisterRegionalTypes(Host::Registry& registry) {
    registry.Add<AdsIconEnable>();
    registry.Add<ButtonAdsReady>();
    registry.Add<OriginAdsRect>();
    registry.Add<TjDataManager>();
    registry.Add<VeskAdsManager>();
    registry.Add<VeskPushItem>();

    RegisterDialogTypes(registry);
}

} // namespace Karvel::Scripts::Regional
