/*
 * Pauses the game behind a popup while there is no connection. The checker opens the popup and
 * sets the time scale to zero; the try again button closes it and resumes time only once the
 * internet is reachable.
 */
#include "ui/settings/NoConnectionView.h"

#include "host/platform/Device.h"
#include "host/widgets/Image.h"
#include "host/widgets/WidgetTweens.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float DimmedAlpha = 0.5f;
constexpr float Duration = 0.3f;

} // namespace

void NoConnectionView::Describe(Host::Fields& fields) {
    fields.Required("backgroundImage", _backgroundImage);
    fields.Required("popUpTransform", _popUpTransform);
    fields.Required("tryAgainButton", _tryAgainButton);
}

void NoConnectionView::Show() {
    _isShown = true;
    // The starting alpha and scale are set before the object is activated, so it does not appear
    // in an old pose.
    Animate(0, 1);
    GetObject().SetActive(true);
}

void NoConnectionView::Hide() {
    _isShown = false;
    Animate(1, 0);
    // Attached after Animate, which replaces the tween; set earlier, it would belong to the
    // previous one.
    _scaleTween.OnComplete([this] { GetObject().SetActive(false); });
}

void NoConnectionView::Animate(float from, float to) {
    _backgroundImage->SetAlpha(from * DimmedAlpha);
    _popUpTransform->SetLocalScale(from);
    // The popup is shown with the time scale at zero, where tweens in game time would stand still.
    _alphaTween.Replace(Host::Tweens::Fade(this, *_backgroundImage, to * DimmedAlpha, Duration).IgnoreTimeScale());
    _scaleTween.Replace(Host::Tweens::Scale(this, *_popUpTransform, to, Duration).IgnoreTimeScale());
}

void InternetConnectionChecker::Describe(Host::Fields& fields) {
    fields.Optional("checkInterval", _checkInterval);
    fields.Required("noConnectionView", _noConnectionView);
}

void InternetConnectionChecker::TryShowPopUp() {
    // The check keeps the subscription to one per showing, matched by the removal when the popup
    // hides.
    if (!_noConnectionView->IsShown()) {
        _noConnectionView->SubscribeToTryAgainButton(this, &InternetConnectionChecker::OnTryAgain);
        Host::Time::SetScale(0);
        _noConnectionView->Show();
    }
}

void InternetConnectionChecker::TryHidePopUp() {
    if (_noConnectionView->IsShown()) {
        _noConnectionView->UnsubscribeFromTryAgainButton(this, &InternetConnectionChecker::OnTryAgain);
        Host::Time::SetScale(1);
        _noConnectionView->Hide();
    }
}

void InternetConnectionChecker::OnTryAgain() {
    if (Host::Device::IsInternetReachable()) {
        TryHidePopUp();
    }
}

} // namespace Karvel::Scripts::UI
