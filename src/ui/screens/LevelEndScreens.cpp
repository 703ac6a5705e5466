/*
 * Runs the screens shown at a level's end. The shared base switches the joystick off and handles
 * adverts as a screen is enabled, while the derived screens turn button clicks into events for
 * their listeners.
 */
#include "ui/screens/LevelEndScreens.h"

#include "host/widgets/Button.h"
#include "services/input/IUIBlocker.h"
#include "services/input/Joystick.h"
#include "ui/Adverts.h"

namespace Karvel::Scripts::UI {

void LevelEndScreen::Describe(Host::Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("joystick", _joystick);
}

void LevelEndScreen::OnEnable() {
    _joystick->GetObject().SetActive(false);
    ShowNativeBanner();
    // The placement is virtual, so each screen requests the interstitial under its own name.
    RequestInterstitialSoon(InterstitialPlacement());
}

void LevelEndScreen::OnDisable() {
    HideNativeBanner();
}

void LevelEndScreen::OnDestroy() {
    // The banner is also taken down on destruction, so its removal does not rest on OnDisable
    // alone.
    HideNativeBanner();
}

void WinScreen::Describe(Host::Fields& fields) {
    LevelEndScreen::Describe(fields);
    fields.Required("nextButton", _nextButton);
}

void WinScreen::OnCreate() {
    LevelEndScreen::OnCreate();
    _nextButton->Clicked.Add(this, [this] {
        // Input is blocked before the event goes out, so listeners already run with it blocked.
        _uiBlocker->Block();
        OnNextButtonPressed.Raise();
    });
}

void LooseScreen::Describe(Host::Fields& fields) {
    LevelEndScreen::Describe(fields);
    fields.Required("retryButton", _retryButton);
}

void LooseScreen::OnCreate() {
    LevelEndScreen::OnCreate();
    _retryButton->Clicked.Add(this, [this] { OnRetryButtonPressed.Raise(); });
}

void PushBonusWinLooseScreen::Describe(Host::Fields& fields) {
    LevelEndScreen::Describe(fields);
    fields.Required("nextButton", _nextButton);
    fields.Required("retryButton", _retryButton);
}

void PushBonusWinLooseScreen::OnCreate() {
    LevelEndScreen::OnCreate();
    _nextButton->Clicked.Add(this, [this] { OnNextButtonPressed.Raise(); });
    _retryButton->Clicked.Add(this, [this] { OnRetryButtonPressed.Raise(); });
    // Decided once, at creation: an advert that becomes ready later does not bring the button
    // back.
    if (!CanOfferAdvert("pass_mfzs")) {
        _retryButton->GetObject().SetActive(false);
    }
}

} // namespace Karvel::Scripts::UI
