/*
 * Leads three buttons to one exit event and puts the joystick away while the screen is up.
 */
#include "ui/chests/ChestRoomScreen.h"

#include "host/widgets/Button.h"
#include "services/input/Joystick.h"

namespace Karvel::Scripts::UI {

void ChestRoomScreen::Describe(Host::Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("noThanksButton", _noThanksButton);
    fields.Required("nextButton1", _nextButton1);
    fields.Required("nextButton2", _nextButton2);
    fields.Required("joystick", _joystick);
}

void ChestRoomScreen::OnCreate() {
    UIScreen::OnCreate();
    for (const auto& button : {_noThanksButton, _nextButton1, _nextButton2}) {
        button->Clicked.Add(this, &ChestRoomScreen::WinScreenRequire);
    }
}

void ChestRoomScreen::OnEnable() {
    // Released while still active, so that the stick is let go before it is hidden.
    _joystick->Release();
    _joystick->GetObject().SetActive(false);
}

void ChestRoomScreen::WinScreenRequire() {
    for (const auto& button : {_noThanksButton, _nextButton1, _nextButton2}) {
        // All three are dropped, not just the pressed one, so a later press on another button
        // can't raise the event again.
        button->Clicked.RemoveAll(this);
    }
    OnWinScreenRequired.Raise();
}

} // namespace Karvel::Scripts::UI
