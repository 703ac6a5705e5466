/*
 * Turns the two buttons of a revive screen into events and keeps the joystick out of the way while
 * the player chooses. What reviving or losing progress means is left to the listeners.
 */
#include "ui/alternative/LoseProgressReviveScreen.h"

#include "host/widgets/Button.h"
#include "services/input/Joystick.h"

namespace Karvel::Scripts::NewGame::NewUI {

void LoseProgressReviveScreen::Describe(Host::Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("reviveButton", _reviveButton);
    fields.Required("looseProgressButton", _looseProgressButton);
    fields.Required("joystick", _joystick);
}

void LoseProgressReviveScreen::OnCreate() {
    UIScreen::OnCreate();
    _reviveButton->Clicked.Add(this, &LoseProgressReviveScreen::OnReviveButtonClick);
    _looseProgressButton->Clicked.Add(this, [this] { OnLoseProgressButtonPressed.Raise(); });
}

void LoseProgressReviveScreen::OnEnable() {
    // Released first, while its object is still active, so that no held input outlasts the hiding.
    _joystick->Release();
    _joystick->GetObject().SetActive(false);
}

void LoseProgressReviveScreen::OnReviveButtonClick() {
    // The joystick is back before the listeners run. The other button only raises its event and
    // leaves the joystick hidden.
    _joystick->GetObject().SetActive(true);
    OnReviveButtonPressed.Raise();
}

} // namespace Karvel::Scripts::NewGame::NewUI
