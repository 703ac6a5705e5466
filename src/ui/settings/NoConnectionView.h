#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "host/widgets/Button.h"

namespace Host {
class Image;
}

namespace Karvel::Scripts::UI {

/// The pop-up that asks for a connection. It moves in real time, as the game stands still under it.
class NoConnectionView final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    bool IsShown() const { return _isShown; }

    void Show();
    void Hide();

    /// An action is a method of its owner.
    template <class T, class Method>
    void SubscribeToTryAgainButton(T* owner, Method action) {
        _tryAgainButton->Clicked.Add(owner, action);
    }
    template <class Method>
    void UnsubscribeFromTryAgainButton(const Host::Owner* owner, Method action) {
        _tryAgainButton->Clicked.Remove(owner, action);
    }

private:
    void Animate(float from, float to);

    Host::Ref<Host::Image> _backgroundImage;
    Host::Ref<Host::Transform> _popUpTransform;
    Host::Ref<Host::Button> _tryAgainButton;
    bool _isShown = false;
    Host::Tween _alphaTween;
    Host::Tween _scaleTween;
};

/// Holds the game under the pop-up until the device is online. This edition plays offline, so it never checks.
class InternetConnectionChecker final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void TryShowPopUp();
    void TryHidePopUp();

private:
    void OnTryAgain();

    /// Seconds between two checks, for an edition that checks.
    float _checkInterval = 5;
    Host::Ref<NoConnectionView> _noConnectionView;
    /// The wait for the next check; none runs in this edition.
    Host::Tween _checkTween;
};

} // namespace Karvel::Scripts::UI
