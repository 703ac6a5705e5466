/*
 * Fills in the two hooks of the advert button, its placement and its outcome, for a boost.
 */
#pragma once

#include <string_view>

#include "services/ServicesFwd.h"
#include "ui/offers/AdvertOfferButton.h"

namespace Karvel::Scripts::Game::Player {
class BoostBase;
}

namespace Karvel::Scripts::UI::BoostsUI {

/// A timed boost for an advert.
class BoostButton final : public AdvertOfferButton {
public:
    void Describe(Host::Fields& fields) override;
    // Sets the base class's pointer, which the base uses when the button is clicked.
    void Construct(IAdvertisingService& advertisingService) { _advertisingService = &advertisingService; }

private:
    std::string_view Placement() const override { return "buff_mfzs"; }
    void OnAdvertClosed(bool isGranted) override;

    Game::Player::BoostBase* _boost = nullptr;
};

} // namespace Karvel::Scripts::UI::BoostsUI
