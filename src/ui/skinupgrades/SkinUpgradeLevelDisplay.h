#pragma once

#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class Slider;
class Text;
} // namespace Host

namespace Karvel::Scripts::Game::Player {
class SkinSetting;
}

namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop {

/// Shows how far a skin is upgraded, and the health and speed that this gives.
class SkinUpgradeLevelDisplay final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    void OnCreate() override;

    void UpdateTexts();
    void OnUpgraded();

    Game::Player::SkinSetting* _currentSkin = nullptr;
    Host::Ref<Host::Text> _levelText;
    Host::Ref<Host::Text> _lifeText;
    Host::Ref<Host::Text> _speedText;
    Host::Ref<Host::Slider> _levelsSlider;
    Host::Tween _fillTween;
};

} // namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop
