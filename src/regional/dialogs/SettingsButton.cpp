/*
 * Opens or closes the settings panel at each click and turns the gear icon half a circle, one way
 * to open and the other way to close.
 */
#include "regional/dialogs/SettingsButton.h"

#include "host/tweens/Tweens.h"
#include "host/widgets/Button.h"
#include "regional/dialogs/SettingsPanel.h"

namespace Karvel::Scripts::Regional {
namespace {

constexpr Host::Vec3 ClosingTurn{0, 0, 180};
constexpr float TurnDuration = 0.4f;

} // namespace

void SettingsButton::Describe(Host::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("iconRectTransform", _iconRectTransform);
    fields.Required("settingsPanel", _settingsPanel);
}

void SettingsButton::OnCreate() {
    _button->Clicked.Add(this, &SettingsButton::OnClick);
}

void SettingsButton::OnClick() {
    // Read before Show or Hide, which flip this state at once.
    const bool isClosing = _settingsPanel->IsOpened();
    // The turn is relative, so one cut short would leave the icon crooked for good; finishing it
    // first keeps the icon at whole half turns.
    _rotateTween.Complete();
    _rotateTween =
        Host::Tweens::LocalRotateBy(this, *_iconRectTransform, isClosing ? ClosingTurn : -ClosingTurn, TurnDuration);
    if (isClosing) {
        _settingsPanel->Hide();
    } else {
        _settingsPanel->Show();
    }
}

} // namespace Karvel::Scripts::Regional
