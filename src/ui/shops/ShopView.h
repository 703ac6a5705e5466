#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class Button;
class RectTransform;
} // namespace Host

namespace Karvel::Scripts::UI {

/// The attack shop's panel, which slides up over the main menu.
class ShopView final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

    void Show(Host::Callback<> onComplete = {});

    /// Both are raised as the slide begins.
    Host::Event<> Opened;
    Host::Event<> Closed;

private:
    void OnCreate() override;
    void OnCloseShop();
    Host::Tween SlideTo(float y, float duration);

    Host::Ref<Host::Button> _backButton;
    Host::Ref<Host::Object> _shopViewTransform;
    Host::Ref<Host::RectTransform> _shopSquareTransform;
    Host::Tween _moveTween;
};

} // namespace Karvel::Scripts::UI
