/*
 * Connects the main menu and the upgrade shop in both directions: the menu's button opens the shop
 * screen, and the shop's back button shows the main menu again. Both go through UIManager, which
 * is told the screen by its type.
 */
#include "ui/skinupgrades/SkinUpgradeShopScreen.h"

#include "creature/catalogues/SkinSetting.h"
#include "host/widgets/Button.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/UIManager.h"

namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop {

void SkinUpgradeShopScreen::Describe(Host::Fields& fields) {
    UIScreen::Describe(fields);
    fields.Required("backButton", _backButton);
    fields.Required("uiManager", _uiManager);
}

void SkinUpgradeShopScreen::OnCreate() {
    UIScreen::OnCreate();
    _backButton->Clicked.Add(this, [this] { _uiManager->ShowScreen<UI::MainMenuScreen>(); });
}

void SkinUpgradeShopButton::Describe(Host::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("uiManager", _uiManager);
    fields.Required("exclamationMarkImage", _exclamationMarkImage);
    fields.Required("defaultSkin", _defaultSkin);
}

void SkinUpgradeShopButton::OnCreate() {
    _button->Clicked.Add(this, &SkinUpgradeShopButton::OnClick);
    // Checked once, at creation. At level 1 the mark stays off even if an upgrade can be bought;
    // from level 2 on it depends on CanBeUpgraded alone.
    _exclamationMarkImage->SetActive(_defaultSkin->CurrentUpgradeLevelNumber() > 1 && _defaultSkin->CanBeUpgraded());
}

void SkinUpgradeShopButton::OnClick() {
    _uiManager->ShowScreen<SkinUpgradeShopScreen>();
    _exclamationMarkImage->SetActive(false);
}

} // namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop
