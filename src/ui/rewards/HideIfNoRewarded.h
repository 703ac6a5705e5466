#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::UI {

/// Keeps its object away while the revive advert is not ready.
class HideIfNoRewarded final : public Host::Component {
public:
    void Construct(IAdvertisingService& advertisingService) { _advertisingService = &advertisingService; }

private:
    void OnEnable() override;
    void OnRewardedVideoLoaded();

    IAdvertisingService* _advertisingService = nullptr;
};

} // namespace Karvel::Scripts::UI
