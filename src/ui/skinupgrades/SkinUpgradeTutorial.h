#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Host {
class Button;
}

namespace Karvel::Scripts::UI {
class UIManager;
}

namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop {

/// At one level, opens the upgrade shop by itself and lets the player out only after the first upgrade.
/// It changes screens, so it sits outside them.
class SkinUpgradeTutorial final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IUIBlocker& uiBlocker);

private:
    void OnStart() override;

    Host::Routine LeadToUpgrade();
    void OnUpgraded();
    void OnBackClicked();

    int _levelToShowAt = 8;
    Host::Ref<UI::UIManager> _uiManager;
    Game::Player::SkinSetting* _defaultSkin = nullptr;
    Host::Ref<Host::Button> _backButton;
    Host::Ref<Host::Object> _upgradeTutorialHand;
    Host::Ref<Host::Object> _backTutorialHand;
    Host::Ref<Host::Object> _tutorialTextPanel;
    Host::Ref<Host::Object> _tutorialTextPanel2;

    const Data::ProgressData* _progressData = nullptr;
    IUIBlocker* _uiBlocker = nullptr;
    Host::Tween _delayTween;
};

} // namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop
