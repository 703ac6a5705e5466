/*
 * Hides the joystick when enabled and raises OnFinished after a delay.
 */
#include "ui/alternative/TutorialCompletedScreen.h"

#include "host/tweens/Tweens.h"
#include "services/input/Joystick.h"

namespace Karvel::Scripts::NewGame::NewUI {

void TutorialCompletedScreen::Describe(Host::Fields& fields) {
    UIScreen::Describe(fields);
    fields.Optional("delayToClose", _delayToClose);
    fields.Required("joystick", _joystick);
}

void TutorialCompletedScreen::OnEnable() {
    _joystick->Release();
    _joystick->GetObject().SetActive(false);
    // Replace drops a countdown still pending from an earlier enable, so OnFinished is not raised
    // for both.
    _delayTween.Replace(Host::Tweens::After(this, _delayToClose, [this] { OnFinished.Raise(); }));
}

} // namespace Karvel::Scripts::NewGame::NewUI
