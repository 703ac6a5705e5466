/*
 * Activates the boost when the advert's reward is granted.
 */
#include "ui/offers/BoostButton.h"

#include "creature/boosts/BoostBase.h"
#include "regional/analytics/TjDataManager.h"
#include "services/publisher/IAdvertisingService.h"

namespace Karvel::Scripts::UI::BoostsUI {

void BoostButton::Describe(Host::Fields& fields) {
    // The base registers the button, which its OnCreate needs.
    AdvertOfferButton::Describe(fields);
    fields.Required("boost", _boost);
}

void BoostButton::OnAdvertClosed(bool isGranted) {
    if (isGranted) {
        _boost->Activate();
    }
    // Stands outside the test, so the object's name is recorded whether or not the reward was
    // granted.
    Regional::TjDataManager::Instance->buffs = GetObject().Name();
}

} // namespace Karvel::Scripts::UI::BoostsUI
