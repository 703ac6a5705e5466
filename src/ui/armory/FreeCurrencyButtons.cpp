/*
 * Offers a rewarded advert, credits the current reward once it is granted, and moves on to the
 * next amount. The derived buttons supply only the placement, the rewards field, the crediting
 * method and the default amounts.
 */
#include "ui/armory/FreeCurrencyButtons.h"

#include <fmt/format.h>

#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "services/publisher/IAdvertisingService.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/Adverts.h"

namespace Karvel::Scripts::NewGame::NewUI::ArmoryUI {

void FreeCurrencyButton::Describe(Host::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("rewardText", _rewardText);
    fields.Optional(_offer.rewardsField, _rewards);
    // CurrentReward relies on this: with an empty list, its size minus one would wrap round to a
    // huge index.
    if (_rewards.empty()) {
        fields.Fail("the list of rewards is empty");
    }
}

void FreeCurrencyButton::Construct(IAdvertisingService& advertisingService, ISaveLoadService& saveLoadService) {
    _advertisingService = &advertisingService;
    _playerData = &saveLoadService.PersistentData().PlayerData;
}

void FreeCurrencyButton::OnCreate() {
    _button->Clicked.Add(this, &FreeCurrencyButton::OnClick);
    UpdateText();
}

void FreeCurrencyButton::OnUpdate() {
    // The flag starts as true, so the first update without an advert hides the button; afterwards
    // only changes touch it.
    if (_advertisingService->IsRewardedAvailable() != _adAvailability) {
        _adAvailability = !_adAvailability;
        _button->GetObject().SetActive(_adAvailability);
    }
}

void FreeCurrencyButton::UpdateText() {
    _rewardText->SetText(fmt::format("+{}", CurrentReward()));
}

void FreeCurrencyButton::OnClick() {
    _advertisingService->ShowRewardedAd(_offer.placement, UI::IfGranted(this, &FreeCurrencyButton::OnGranted));
}

void FreeCurrencyButton::OnGranted() {
    (_playerData->*_offer.credit)(CurrentReward());
    // Counted after crediting, so the player gets the amount shown. By default coins pay 1000,
    // then 2000 each further time.
    ++_timesGot;
    UpdateText();
}

FreeCoinsButton::FreeCoinsButton()
    : FreeCurrencyButton({"armory_free_coins", "moneyToGet", &Data::PlayerData::AddChestCoins}, {1000, 2000}) {}

FreeGemsButton::FreeGemsButton()
    : FreeCurrencyButton({"upgrade_shop_free_gems", "gemsToGet", &Data::PlayerData::AddGems}, {50, 100}) {}

} // namespace Karvel::Scripts::NewGame::NewUI::ArmoryUI
