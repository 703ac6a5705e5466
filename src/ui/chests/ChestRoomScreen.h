#pragma once

#include "services/ServicesFwd.h"
#include "ui/screens/UIScreen.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::UI {

/// The room between a won level and the win screen.
class ChestRoomScreen final : public UIScreen {
public:
    void Describe(Host::Fields& fields) override;

    /// Raised once, by whichever way out is taken first.
    Host::Event<> OnWinScreenRequired;

private:
    void OnCreate() override;
    void OnEnable() override;
    void WinScreenRequire();

    Host::Ref<Host::Button> _noThanksButton;
    Host::Ref<Host::Button> _nextButton1;
    Host::Ref<Host::Button> _nextButton2;
    Host::Ref<Joystick> _joystick;
};

} // namespace Karvel::Scripts::UI
