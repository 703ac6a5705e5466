/*
 * Draws a skin's cell and acts on a press according to the skin's state: equip it, buy it or offer
 * an advert for it. The handler never redraws the cell itself; the skins screen does so through
 * UpdateVisuals when a skin reports that it was unlocked or equipped. Construct must have supplied
 * the advertising service before a press can lead to an advert.
 */
#include "ui/skins/SkinBuyButton.h"

#include "creature/catalogues/SkinSetting.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "regional/analytics/TjDataManager.h"
#include "services/publisher/IAdvertisingService.h"
#include "ui/Adverts.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr std::string_view Placement = "skin_mfzs";
// These two tell the analytics which way a skin was obtained.
constexpr std::string_view GotForCoins = "1";
constexpr std::string_view GotForAdvert = "2";

void Report(const Game::Player::SkinSetting& skin, std::string_view way) {
    Regional::TjDataManager::Instance->self_character(std::to_string(skin.Id()), way);
}

} // namespace

void SkinBuyButton::Describe(Host::Fields& fields) {
    fields.Required("skinSetting", _skinSetting);
    fields.Required("button", _button);
    fields.Required("lockedColor", _lockedColor);
    fields.Required("unselectedColor", _unselectedColor);
    fields.Required("selectedColor", _selectedColor);
    fields.Required("backgroundImage", _backgroundImage);
    fields.Required("icon", _icon);
    fields.Required("adLabel", _adLabel);
    fields.Required("rays", _rays);
    fields.Required("priceText", _priceText);
    fields.Required("unlockedText", _unlockedText);
    // Optional, as the header gives both colours a default.
    fields.Optional("priceAvailableColor", _priceAvailableColor);
    fields.Optional("priceUnavailableColor", _priceUnavailableColor);
}

void SkinBuyButton::OnEnable() {
    // Skins may have changed while the cell was disabled, so it is drawn afresh each time.
    UpdateVisuals();
    _button->Clicked.Add(this, &SkinBuyButton::OnClick);
}

void SkinBuyButton::OnDisable() {
    _button->Clicked.Remove(this, &SkinBuyButton::OnClick);
}

void SkinBuyButton::UpdateVisuals() {
    const bool isLocked = !_skinSetting->IsUnlocked();
    // Only a locked skin can be too dear; an owned one is not, whatever CanBeBought answers for
    // it.
    const bool isTooDear = isLocked && !_skinSetting->CanBeBought();

    _priceText->SetNumber(_skinSetting->Price());
    _priceText->SetColor(isTooDear ? _priceUnavailableColor : _priceAvailableColor);
    _priceText->GetObject().SetActive(isLocked);
    _icon->SetSprite(_skinSetting->Icon());
    _rays->SetActive(isLocked);
    _unlockedText->SetActive(!isLocked);
    // The label shows only when coins fall short, which matches the order in OnClick, where coins
    // are tried before an advert.
    _adLabel->SetActive(isTooDear && CanOfferAdvert(Placement));
    // Being equipped is tested first, so a worn skin takes the selected colour and not the plain
    // unlocked one.
    _backgroundImage->SetColor(_skinSetting->IsEquipped() ? _selectedColor
                               : isLocked                 ? _lockedColor
                                                          : _unselectedColor);
}

// The tests run from the most settled state to the least. A skin owned before the press is
// equipped; a locked one is bought if the coins suffice, and only then is an advert considered. If
// no advert is ready either, the press does nothing.
void SkinBuyButton::OnClick() {
    if (_skinSetting->IsEquipped()) {
        return;
    }
    if (_skinSetting->IsUnlocked()) {
        _skinSetting->Equip();
    } else if (_skinSetting->CanBeBought()) {
        _skinSetting->Unlock();
        Report(*_skinSetting, GotForCoins);
    } else if (IsAdvertReady(Placement)) {
        _advertisingService->ShowRewardedAd(Placement, IfGranted(this, [this] {
                                                Report(*_skinSetting, GotForAdvert);
                                                _skinSetting->UnlockForFree();
                                            }));
    }
}

} // namespace Karvel::Scripts::UI
