/*
 * Draws one attack's state in the shop and unlocks the attack for coins or for a rewarded advert.
 * UpdateVisuals works everything out afresh from the attack and the advert state, and it runs on
 * enabling, on the attack's event, when advert availability flips and after a purchase. Both ways
 * of buying end in FinishPurchase. Construct has to come before the first update, which asks the
 * advertising service without a null check.
 */
#include "ui/shops/AttackBuyButton.h"

#include <fmt/format.h>

#include "core/CustomExtensions.h"
#include "creature/attacks/CreatureAttack.h"
#include "host/platform/Haptics.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Sprite.h"
#include "host/widgets/Text.h"
#include "regional/analytics/TjDataManager.h"
#include "services/publisher/IAdvertisingService.h"
#include "services/runtime/IHapticsService.h"
#include "ui/Adverts.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr std::string_view Placement = "shop_mfzs";

} // namespace

void AttackBuyButton::Describe(Host::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("adsButton", _adsButton);
    fields.Required("creatureAttack", _creatureAttack);
    fields.Required("backgroundImage", _backgroundImage);
    fields.Required("lockedBackgroundSprite", _lockedBackgroundSprite);
    fields.Required("availableBackgroundSprite", _availableBackgroundSprite);
    fields.Required("unlockedBackgroundSprite", _unlockedBackgroundSprite);
    fields.Required("attackIconImage", _attackIconImage);
    fields.Required("lockImage", _lockImage);
    fields.Required("levelRequiredText", _levelRequiredText);
    fields.Required("titleText", _titleText);
    fields.Required("priceText", _priceText);
    fields.Required("freeAdText", _freeAdText);
    fields.Required("priceTag", _priceTag);
    fields.Required("unlockedText", _unlockedText);
}

void AttackBuyButton::Construct(IHapticsService& hapticsService, IAdvertisingService& advertisingService) {
    _hapticsService = &hapticsService;
    _advertisingService = &advertisingService;
}

void AttackBuyButton::OnCreate() {
    _adsButton->Clicked.Add(this, &AttackBuyButton::OnAdsButtonClick);
}

void AttackBuyButton::OnEnable() {
    _button->Clicked.Add(this, &AttackBuyButton::OnBuyClick);
    _creatureAttack->PossibleAvailabilityChange.Add(this, &AttackBuyButton::UpdateVisuals);
    // The cell doesn't listen while it is disabled, so it has to catch up here on what changed in
    // the meantime.
    UpdateVisuals();
}

// Undoes what OnEnable added. The advert button's handler is added once in OnCreate and stays.
void AttackBuyButton::OnDisable() {
    _button->Clicked.Remove(this, &AttackBuyButton::OnBuyClick);
    _creatureAttack->PossibleAvailabilityChange.RemoveAll(this);
}

void AttackBuyButton::OnUpdate() {
    const bool isAvailable = _advertisingService->IsRewardedAvailable();
    // The exchange stores the new answer and returns the old one, so a redraw comes only on the
    // frame where they differ. Answers of false, true, true give one redraw, at the second.
    if (std::exchange(_currentRewardedAvailability, isAvailable) != isAvailable) {
        UpdateVisuals();
    }
}

void AttackBuyButton::UpdateVisuals() {
    // Bought, for sale and locked exclude each other, and one of them always holds. The two ways
    // to pay are then tested within "for sale" and can both be true.
    const bool isBought = _creatureAttack->IsUnlocked();
    const bool isForSale = !isBought && _creatureAttack->CanBeDisplayedForBuy();
    const bool isLocked = !isBought && !isForSale;
    const bool isForCoins = isForSale && _creatureAttack->CanBeBought();
    const bool isForAdvert = isForSale && IsAdvertReady(Placement);
    const bool isWithinReach = isForCoins || isForAdvert;

    _button->SetInteractable(isWithinReach);
    _backgroundImage->SetSprite(isBought        ? _unlockedBackgroundSprite
                                : isWithinReach ? _availableBackgroundSprite
                                                : _lockedBackgroundSprite);
    _lockImage->SetActive(isLocked);
    _attackIconImage->SetActive(!isLocked);
    _levelRequiredText->GetObject().SetActive(isLocked);
    // The price gives way only when the advert is the sole way to get the attack. With too few
    // coins and an advert ready, the advert element stands alone; with enough coins both show;
    // with neither, the price stays up on the locked background.
    _priceTag->SetActive(isForCoins || (isForSale && !isForAdvert));
    _freeAdText->GetObject().Parent()->SetActive(isForAdvert);
    _unlockedText->SetActive(isBought);

    _levelRequiredText->SetText(fmt::format("关卡 {}", _creatureAttack->LevelRequired()));
    _titleText->SetText(_creatureAttack->Title());
    _priceText->SetText(CustomExtensions::CurrencyPrettyString(_creatureAttack->Price()));
}

void AttackBuyButton::OnBuyClick() {
    _creatureAttack->Unlock();
    FinishPurchase();
}

void AttackBuyButton::OnAdsButtonClick() {
    if (IsAdvertReady(Placement)) {
        // The attack is unlocked inside the callback wrapped by IfGranted, not at the press
        // itself.
        _advertisingService->ShowRewardedAd(Placement, IfGranted(this, [this] {
                                                _creatureAttack->UnlockForAd();
                                                FinishPurchase();
                                            }));
    }
}

// Must run after the attack has been unlocked, since the redraw reads IsUnlocked again to show the
// cell as bought.
void AttackBuyButton::FinishPurchase() {
    _hapticsService->Haptic(Host::HapticPreset::SoftImpact);
    UpdateVisuals();
    Regional::TjDataManager::Instance->self_character_attack(_creatureAttack->Name());
}

} // namespace Karvel::Scripts::UI
