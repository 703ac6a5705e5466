#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::NewGame::NewUI {

/// Keeps an advert's button clickable, and looking so, only while an advert is available.
class RewardedButtonAvailabilityChanger final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IAdvertisingService& advertisingService) { _advertisingService = &advertisingService; }

private:
    void OnCreate() override { UpdateVisuals(); }
    void OnUpdate() override;

    void UpdateVisuals();

    Host::Ref<Host::Button> _button;
    Host::Ref<Host::Object> _activeBackground;
    Host::Ref<Host::Object> _inactiveBackground;
    IAdvertisingService* _advertisingService = nullptr;
    bool _rewardedAvailable = true;
};

} // namespace Karvel::Scripts::NewGame::NewUI
