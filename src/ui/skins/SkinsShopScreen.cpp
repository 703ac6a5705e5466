/*
 * Runs the skins shop screen: it moves the camera into the shop view when enabled, redraws the
 * cells when a skin changes, and leads back to the main menu. The camera is put back only by the
 * back button's handler, so another way out of this screen would have to reset it too.
 */
#include "ui/skins/SkinsShopScreen.h"

#include "creature/camera/FollowingCamera.h"
#include "creature/catalogues/SkinSetting.h"
#include "host/widgets/Button.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/UIManager.h"
#include "ui/skins/SkinBuyButton.h"

namespace Karvel::Scripts::UI {

void SkinsShopScreen::Describe(Host::Fields& fields) {
    // The base class has fields of its own to describe.
    UIScreen::Describe(fields);
    fields.Required("uiManager", _uiManager);
    fields.Required("backButton", _backButton);
    fields.Required("buyButtons", _buyButtons);
    fields.Required("skinsInShop", _skinsInShop);
}

void SkinsShopScreen::OnCreate() {
    UIScreen::OnCreate();
    _backButton->Clicked.Add(this, &SkinsShopScreen::OnBackClick);
    for (Game::Player::SkinSetting* skin : _skinsInShop) {
        skin->Unlocked.Add(this, &SkinsShopScreen::UpdateButtons);
        skin->Equipped.Add(this, &SkinsShopScreen::UpdateButtons);
    }
}

void SkinsShopScreen::OnEnable() {
    _followingCamera->SetCameraForSkinsShop();
}

void SkinsShopScreen::UpdateButtons() {
    // All cells are redrawn, since equipping one skin also means the one worn before must lose its
    // selected colour.
    for (const auto& button : _buyButtons) {
        button->UpdateVisuals();
    }
}

void SkinsShopScreen::OnBackClick() {
    _followingCamera->ResetCameraForGameplay();
    _uiManager->ShowScreen<MainMenuScreen>();
}

} // namespace Karvel::Scripts::UI
