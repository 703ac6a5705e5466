/*
 * Declares the boost's timer bar, whose subscriptions last from OnEnable to OnDisable.
 */
#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class Image;
}

namespace Karvel::Scripts::Game::Player {
class BoostBase;
}

namespace Karvel::Scripts::Game::World {
class ILocationInfoHolder;
}

namespace Karvel::Scripts::UI::BoostsUI {

/// Shows the time that is left of one boost while it runs.
class BoostSlider final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    // Has to come before the object is enabled, because OnEnable asks the holder about the level
    // when a boost is already running.
    void Construct(ISaveLoadService& /*saveLoadService*/, Game::World::ILocationInfoHolder& locationInfoHolder) {
        _locationInfoHolder = &locationInfoHolder;
    }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnActivated();
    void OnDeactivated();
    Host::Routine Fill();

    Host::Ref<Host::Object> _boostVisual;
    // Filled in through Describe and used without a null check.
    Game::Player::BoostBase* _boost = nullptr;
    Host::Ref<Host::Image> _fillImage;
    Game::World::ILocationInfoHolder* _locationInfoHolder = nullptr;
};

} // namespace Karvel::Scripts::UI::BoostsUI
