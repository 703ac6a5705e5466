#pragma once

#include "services/ServicesFwd.h"
#include "ui/screens/UIScreen.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::UI {

class ReviveCounter;

/// Offers a revive, and declines on the player's behalf when its countdown runs out.
class ReviveScreen final : public UIScreen {
public:
    void Describe(Host::Fields& fields) override;

    Host::Event<> OnReviveButtonPressed;
    Host::Event<> OnNoThanksButtonPressed;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnReviveButtonClick();
    void OnNoThanksButtonClick();
    /// Declines as the button does; heard only while the screen is shown.
    void OnTimeExpired();

    Host::Ref<Host::Button> _reviveButton;
    Host::Ref<Host::Button> _noThanksButton;
    Host::Ref<Joystick> _joystick;
    Host::Ref<ReviveCounter> _reviveCounter;
};

} // namespace Karvel::Scripts::UI
