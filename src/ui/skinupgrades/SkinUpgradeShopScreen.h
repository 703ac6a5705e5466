#pragma once

#include "ui/screens/UIScreen.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::Game::Player {
class SkinSetting;
}

namespace Karvel::Scripts::UI {
class UIManager;
}

namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop {

/// The shop where gems buy the creature more health and speed.
class SkinUpgradeShopScreen final : public UI::UIScreen {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;

    Host::Ref<Host::Button> _backButton;
    Host::Ref<UI::UIManager> _uiManager;
};

/// The main menu's way into that shop. Once the tutorial's upgrade is done, it is marked when the next is affordable.
class SkinUpgradeShopButton final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;

    void OnClick();

    Host::Ref<Host::Button> _button;
    Host::Ref<UI::UIManager> _uiManager;
    Host::Ref<Host::Object> _exclamationMarkImage;
    const Game::Player::SkinSetting* _defaultSkin = nullptr;
};

} // namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop
