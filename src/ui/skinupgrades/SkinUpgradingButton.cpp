/*
 * Sells the next upgrade level of a skin and keeps its labels in step. A click only asks the skin
 * to upgrade; the redraw comes back through the skin's Upgraded event, and through OnGemsAdded
 * when the player gains gems.
 */
#include "ui/skinupgrades/SkinUpgradingButton.h"

#include "creature/catalogues/SkinSetting.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop {

void SkinUpgradingButton::Describe(Host::Fields& fields) {
    fields.Required("currentSkin", _currentSkin);
    fields.Required("button", _button);
    fields.Required("priceText", _priceText);
    fields.Required("maxText", _maxText);
    fields.Required("lifeUpgradeText", _lifeUpgradeText);
    fields.Required("speedUpgradeText", _speedUpgradeText);
    fields.Required("inactiveImage", _inactiveImage);
}

void SkinUpgradingButton::Construct(ISaveLoadService& saveLoadService) {
    _playerData = &saveLoadService.PersistentData().PlayerData;
}

void SkinUpgradingButton::OnCreate() {
    UpdateVisuals();
    _playerData->OnGemsAdded.Add(this, &SkinUpgradingButton::UpdateVisuals);
    _currentSkin->Upgraded.Add(this, &SkinUpgradingButton::UpdateVisuals);
    _button->Clicked.Add(this, [this] { _currentSkin->UpgradeForGems(); });
}

void SkinUpgradingButton::UpdateVisuals() {
    // Null means the skin has no further level: the max text then replaces the price and the two
    // descriptions, and next must not be read.
    const Game::Player::SkinUpgradeLevel* next = _currentSkin->NextUpgradeLevel();
    _maxText->SetActive(!next);
    for (const auto& text : {_priceText, _lifeUpgradeText, _speedUpgradeText}) {
        text->GetObject().SetActive(next != nullptr);
    }
    if (next) {
        _priceText->SetNumber(next->Price);
        _lifeUpgradeText->SetText(next->HealthDescription);
        _speedUpgradeText->SetText(next->SpeedDescription);
        // Shown when a next level exists but cannot be bought now, which is why a gain in gems has
        // to trigger a redraw.
        _inactiveImage->SetActive(!_currentSkin->CanBeUpgraded());
    }
}

} // namespace Karvel::Scripts::NewGame::NewUI::SkinUpgradeShop
