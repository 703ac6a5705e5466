/*
 * Turns the player's choice, or the lack of one, into a revive or decline event. The joystick is
 * off while the screen is enabled, and the countdown is listened to for just that time.
 */
#include "ui/screens/ReviveScreen.h"

#include "host/widgets/Button.h"
#include "services/input/Joystick.h"
#include "ui/screens/ReviveCounter.h"

namespace Karvel::Scripts::UI {

void ReviveScreen::Describe(Host::Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("reviveButton", _reviveButton);
    fields.Required("noThanksButton", _noThanksButton);
    fields.Required("joystick", _joystick);
    fields.Required("reviveCounter", _reviveCounter);
}

void ReviveScreen::OnCreate() {
    UIScreen::OnCreate();
    _reviveButton->Clicked.Add(this, &ReviveScreen::OnReviveButtonClick);
    _noThanksButton->Clicked.Add(this, &ReviveScreen::OnNoThanksButtonClick);
}

void ReviveScreen::OnEnable() {
    // Released while still active, so that a held drag does not outlast the switch-off.
    _joystick->Release();
    _joystick->GetObject().SetActive(false);
    _reviveCounter->TimeExpired.Add(this, &ReviveScreen::OnTimeExpired);
}

void ReviveScreen::OnDisable() {
    // Either reference may already be gone if the scene is being torn down.
    if (_reviveCounter) {
        _reviveCounter->TimeExpired.Remove(this, &ReviveScreen::OnTimeExpired);
    }
    if (_joystick) {
        _joystick->GetObject().SetActive(true);
    }
}

void ReviveScreen::OnReviveButtonClick() {
    // Hide disables the screen only after its closing animation, so waiting for OnDisable would
    // keep the joystick off until then.
    _joystick->GetObject().SetActive(true);
    OnReviveButtonPressed.Raise();
}

void ReviveScreen::OnNoThanksButtonClick() {
    OnNoThanksButtonPressed.Raise();
}

void ReviveScreen::OnTimeExpired() {
    OnNoThanksButtonPressed.Raise();
}

} // namespace Karvel::Scripts::UI
