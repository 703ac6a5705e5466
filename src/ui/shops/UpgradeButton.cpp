/*
 * Shows an upgrade's level and price and raises the level at a press, for coins first and
 * otherwise through a rewarded advert. Redraws are driven by the upgrade's two events and by a
 * check of the advert state on each update; the click handler asks for none itself. The advert
 * flag is shared by OnUpdate and UpdateVisuals, so a change to one has to respect the other.
 */
#include "ui/shops/UpgradeButton.h"

#include <fmt/format.h>

#include "core/CustomExtensions.h"
#include "creature/catalogues/Upgrade.h"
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

constexpr std::string_view Placement = "level_up_mfzs";

} // namespace

void UpgradeButton::Describe(Host::Fields& fields) {
    fields.Required("upgrade", _upgrade);
    fields.Required("button", _button);
    fields.Required("backgroundImage", _backgroundImage);
    fields.Required("maxedText", _maxedText);
    fields.Required("priceText", _priceText);
    fields.Required("freeAdText", _freeAdText);
    fields.Required("levelText", _levelText);
    fields.Required("title", _title);
    fields.Required("activeBackgroundSprite", _activeBackgroundSprite);
    fields.Required("inactiveBackgroundSprite", _inactiveBackgroundSprite);
    fields.Required("adBackgroundSprite", _adBackgroundSprite);
}

void UpgradeButton::Construct(IHapticsService& hapticsService, IAdvertisingService& advertisingService) {
    _hapticsService = &hapticsService;
    _advertisingService = &advertisingService;
}

void UpgradeButton::OnCreate() {
    UpdateVisuals();
    _upgrade->AvailabilityChanged.Add(this, &UpgradeButton::UpdateVisuals);
    _upgrade->LevelIncremented.Add(this, &UpgradeButton::UpdateVisuals);
    _button->Clicked.Add(this, &UpgradeButton::OnClick);
}

void UpgradeButton::OnUpdate() {
    // The old answer is swapped for the new one before the redraw, because UpdateVisuals may raise
    // the flag again.
    const bool isReady = IsAdvertReady(Placement);
    if (std::exchange(_currentRewardedAvailability, isReady) != isReady) {
        UpdateVisuals();
    }
}

void UpgradeButton::UpdateVisuals() {
    const bool isForCoins = _upgrade->CanBeBought();
    // Coins win over the advert, and a maxed upgrade is never offered for one. At most one of the
    // two is true, so the price and the advert label do not show together.
    const bool isForAdvert = !isForCoins && !_upgrade->IsMaxed() && CanOfferAdvert(Placement);
    // Notes that the advert look is on show. If the flag was false and the offer is drawn, it
    // becomes true, so an update that finds no advert ready sees a change and redraws. This line
    // can only raise the flag; lowering it is left to OnUpdate.
    _currentRewardedAvailability |= isForAdvert;

    _levelText->SetText(fmt::format("等级 {}", _upgrade->CurrentLevel()));
    _priceText->SetText(CustomExtensions::CurrencyPrettyString(_upgrade->CurrentPrice()));
    _title->SetText(_upgrade->Title());
    _maxedText->SetActive(_upgrade->IsMaxed());
    _priceText->GetObject().SetActive(isForCoins);
    _freeAdText->SetActive(isForAdvert);
    _backgroundImage->SetSprite(isForCoins    ? _activeBackgroundSprite
                                : isForAdvert ? _adBackgroundSprite
                                              : _inactiveBackgroundSprite);
    _button->SetInteractable(isForCoins || isForAdvert);
}

void UpgradeButton::OnClick() {
    _hapticsService->Haptic(Host::HapticPreset::SoftImpact);
    int level = _upgrade->CurrentLevel();
    // Affordability is asked again at the press, so the choice rests on the present state and not
    // on the last drawing.
    if (_upgrade->CanBeBought()) {
        _upgrade->IncrementLevel();
        // Read again so that the report carries the level just bought. On the advert path the
        // report carries the level read at the top.
        level = _upgrade->CurrentLevel();
    } else {
        _advertisingService->ShowRewardedAd(Placement, IfGranted(this, [this] { _upgrade->IncrementLevelForFree(); }));
    }
    Regional::TjDataManager::Instance->self_upgrade(GetObject().Name(), std::to_string(level));
}

} // namespace Karvel::Scripts::UI
