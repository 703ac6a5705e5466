/*
 * Offers a random sum of coins for an advert. The sum is drawn and written on the label at
 * creation, and the same stored value is paid out later.
 */
#include "ui/offers/FlyingMoneyButton.h"

#include "core/CustomExtensions.h"
#include "data/PersistentData.h"
#include "data/PlayerData.h"
#include "host/widgets/Text.h"
#include "services/publisher/IAdvertisingService.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::UI::BoostsUI {
namespace {

constexpr int TestCoins = 50000;

} // namespace

void FlyingMoneyButton::Describe(Host::Fields& fields) {
    AdvertOfferButton::Describe(fields);
    fields.Required("moneyAmountText", _moneyAmountText);
    fields.Optional("possibleRewards", _possibleRewards);
}

void FlyingMoneyButton::Construct(IAdvertisingService& advertisingService, ISaveLoadService& saveLoadService) {
    _advertisingService = &advertisingService;
    _playerData = &saveLoadService.PersistentData().PlayerData;
}

void FlyingMoneyButton::GMCoinAdd_Click() {
    _playerData->AddChestCoins(TestCoins);
}

void FlyingMoneyButton::OnCreate() {
    // The base subscribes to the click here; without this call the button would not respond.
    AdvertOfferButton::OnCreate();
    // Drawn once, so an offer that is hidden and shown again keeps its amount.
    _currentReward = Host::Random::Pick(_possibleRewards);
    _moneyAmountText->SetText("+" + CustomExtensions::CurrencyPrettyString(_currentReward));
}

void FlyingMoneyButton::OnAdvertClosed(bool isGranted) {
    // An advert that grants nothing leaves the balance alone, though the base still takes the
    // button away.
    if (isGranted) {
        _playerData->AddChestCoins(_currentReward);
    }
}

} // namespace Karvel::Scripts::UI::BoostsUI
