#pragma once

#include <string>

#include "host/Host.h"

namespace Karvel::Scripts::Regional {

/// Hides its object, whenever it is enabled, unless a rewarded advert is ready.
class ButtonAdsReady final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override { fields.Required("adsPlace", AdsPlace); }

    std::string AdsPlace;

private:
    void OnEnable() override;
};

/// Hides its object when the remote switch forbids advert icons.
class AdsIconEnable final : public Host::Component {
private:
    void OnEnable() override;
    Host::Routine CheckAgain();
};

} // namespace Karvel::Scripts::Regional
