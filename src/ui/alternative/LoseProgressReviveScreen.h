#pragma once

#include "services/ServicesFwd.h"
#include "ui/screens/UIScreen.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::NewGame::NewUI {

/// After a death deep in a location: revive for an advert, or go back to the location's first level.
class LoseProgressReviveScreen final : public UI::UIScreen {
public:
    void Describe(Host::Fields& fields) override;

    Host::Event<> OnReviveButtonPressed;
    Host::Event<> OnLoseProgressButtonPressed;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnReviveButtonClick();

    Host::Ref<Host::Button> _reviveButton;
    Host::Ref<Host::Button> _looseProgressButton;
    Host::Ref<Joystick> _joystick;
};

} // namespace Karvel::Scripts::NewGame::NewUI
