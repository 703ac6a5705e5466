#pragma once

#include <string_view>

#include "services/ServicesFwd.h"
#include "ui/screens/UIScreen.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::UI {

/// What the screens that end a level share: no joystick, the native banner, and an interstitial a moment later.
class LevelEndScreen : public UIScreen {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual std::string_view InterstitialPlacement() const = 0;

    Host::Ref<Joystick> _joystick;
};

/// Follows a won level.
class WinScreen final : public LevelEndScreen {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(IUIBlocker& uiBlocker) { _uiBlocker = &uiBlocker; }

    /// Input stays blocked from here until the next level releases it.
    Host::Event<> OnNextButtonPressed;

private:
    void OnCreate() override;
    std::string_view InterstitialPlacement() const override { return "level_win"; }

    Host::Ref<Host::Button> _nextButton;
    IUIBlocker* _uiBlocker = nullptr;
};

/// Follows a lost level.
class LooseScreen final : public LevelEndScreen {
public:
    void Describe(Host::Fields& fields) override;

    Host::Event<> OnRetryButtonPressed;

private:
    void OnCreate() override;
    std::string_view InterstitialPlacement() const override { return "level_fail"; }

    Host::Ref<Host::Button> _retryButton;
};

/// Follows a bonus level, won or lost. The retry is offered only if its advert is ready.
class PushBonusWinLooseScreen final : public LevelEndScreen {
public:
    void Describe(Host::Fields& fields) override;

    Host::Event<> OnNextButtonPressed;
    Host::Event<> OnRetryButtonPressed;

private:
    void OnCreate() override;
    std::string_view InterstitialPlacement() const override { return "game_win"; }

    Host::Ref<Host::Button> _nextButton;
    Host::Ref<Host::Button> _retryButton;
};

} // namespace Karvel::Scripts::UI
