#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Host {
class Button;
class Text;
} // namespace Host

namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop {

/// Buys a skin's next upgrade for gems, and says what that costs and brings.
class SkinUpgradingButton final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService);

private:
    void OnCreate() override;

    void UpdateVisuals();

    Game::Player::SkinSetting* _currentSkin = nullptr;
    Host::Ref<Host::Button> _button;
    Host::Ref<Host::Text> _priceText;
    Host::Ref<Host::Object> _maxText;
    Host::Ref<Host::Text> _lifeUpgradeText;
    Host::Ref<Host::Text> _speedUpgradeText;
    Host::Ref<Host::Object> _inactiveImage;
    Data::PlayerData* _playerData = nullptr;
};

} // namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop
