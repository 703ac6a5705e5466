/*
 * Opens the skins screen at a press and shows an exclamation mark if the level is a listed one or
 * some skin can be bought. The mark is decided once, on creation, and cleared by the press.
 * Construct must come first, as the check reads the current level.
 */
#include "ui/skins/SkinsShopButton.h"

#include <algorithm>

#include "creature/catalogues/SkinSetting.h"
#include "data/PersistentData.h"
#include "host/widgets/Button.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/Adverts.h"
#include "ui/screens/UIManager.h"
#include "ui/skins/SkinsShopScreen.h"

namespace Karvel::Scripts::UI {

void SkinsShopButton::Describe(Host::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("uiManager", _uiManager);
    fields.Required("exclamationMarkImage", _exclamationMarkImage);
    fields.Optional("levelsToShowExclamationAt", _levelsToShowExclamationAt);
    fields.Required("skinsInShop", _skinsInShop);
}

void SkinsShopButton::Construct(ISaveLoadService& saveLoadService) {
    _progressData = &saveLoadService.PersistentData().ProgressData;
}

bool SkinsShopButton::ShouldShowExclamationForLevel() const {
    // With the default list of 6 alone, level 6 gives true and level 7 false; an empty list always
    // gives false.
    return std::ranges::count(_levelsToShowExclamationAt, _progressData->Level) > 0;
}

void SkinsShopButton::OnCreate() {
    _button->Clicked.Add(this, &SkinsShopButton::OnClick);
    // This only ever switches the mark on. When none is due, the object keeps the state it was set
    // up with.
    if (ShouldShowExclamationForLevel() || std::ranges::any_of(_skinsInShop, &Game::Player::SkinSetting::CanBeBought)) {
        _exclamationMarkImage->SetActive(true);
    }
}

void SkinsShopButton::OnClick() {
    _uiManager->ShowScreen<SkinsShopScreen>();
    _exclamationMarkImage->SetActive(false);
    RequestInterstitialSoon(ShopInterstitial);
}

} // namespace Karvel::Scripts::UI
