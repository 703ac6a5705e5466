#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
class Image;
} // namespace Host

namespace Karvel::Scripts::Game::Player {
class Upgrade;
}

namespace Karvel::Scripts::UI {

/// A message over a dimmed screen, which a press closes. Input is blocked while it fades in.
class TutorialOverlay : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IUIBlocker& uiBlocker) { _uiBlocker = &uiBlocker; }

    void Show();
    virtual void Hide();

protected:
    void OnCreate() override;

private:
    Host::Ref<Host::Image> _backgroundImage;
    Host::Ref<Host::Button> _backButton;
    Host::Ref<Host::Transform> _messageTransform;
    Host::Tween _fadeTween;
    Host::Tween _messageTween;
    IUIBlocker* _uiBlocker = nullptr;
};

/// An overlay that only explains.
class TutorialMessageView final : public TutorialOverlay {};

/// Points at the armor upgrade, and also closes when that is raised.
class PaywallsArmorTutorial final : public TutorialOverlay {
public:
    void Describe(Host::Fields& fields) override;

    void Hide() override;

private:
    void OnCreate() override;

    Game::Player::Upgrade* _armorUpgrade = nullptr;
};

} // namespace Karvel::Scripts::UI
