/*
 * Declares the component that times the coin offer; the offer itself, its reward and its advert
 * belong to the button.
 */
#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Data {
struct ProgressData;
}

namespace Karvel::Scripts::Game::World {
class ILocationInfoHolder;
}

namespace Karvel::Scripts::UI::BoostsUI {

class FlyingMoneyButton;

/// Brings the flying coin offer back every few seconds, on the levels that have it.
class FlyingMoneyActivator final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    // Has to run before OnCreate, which reads the progress and the level's information unchecked.
    void Construct(IABTestingService& abTestingService, ISaveLoadService& saveLoadService,
                   IAdvertisingService& advertisingService, Game::World::ILocationInfoHolder& locationInfoHolder);

    void ShowFlyingMoney();
    void HideFlyingMoney();

private:
    void OnCreate() override;
    // Each enabling starts the loop afresh, so the button is shown at once and not after the
    // interval.
    void OnEnable() override { ShowFlyingMoney(); }
    void OnDisable() override { HideFlyingMoney(); }
    Host::Routine KeepShowing();

    Host::Ref<FlyingMoneyButton> _flyingMoneyButton;
    // Points into the persistent data and is only read, so that data must outlive this component.
    const Data::ProgressData* _progressData = nullptr;
    IAdvertisingService* _advertisingService = nullptr;
    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
};

} // namespace Karvel::Scripts::UI::BoostsUI
