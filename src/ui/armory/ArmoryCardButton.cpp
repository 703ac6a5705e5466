/*
 * Runs one armory card from dealing to purchase. Initialize fills in the item's texts and pictures
 * with the buttons disabled and starts the lottery animation, whose end calls OnRevealed to open
 * the offer. The card is then paid for with coins or with an advert, as forceRewarded decides, and
 * both ways meet in Take. Take activates the item and leaves the empty frame.
 */
#include "ui/armory/ArmoryCardButton.h"

#include "host/widgets/Button.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "services/publisher/IAdvertisingService.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/Adverts.h"
#include "ui/armory/ArmoryItem.h"
#include "ui/armory/ArmoryLotteryAnimation.h"
#include "ui/armory/ArmoryScreen.h"
#include "world/levels/ILocationInfoHolder.h"

namespace Karvel::Scripts::NewGame::NewUI::ArmoryUI {
namespace {

constexpr std::string_view AdvertPlacement = "armory_card_for_free";
constexpr float UnaffordableAlpha = 0.2f;

} // namespace

void ArmoryCardButton::Describe(Host::Fields& fields) {
    fields.Required("coinsButton", _coinsButton);
    fields.Required("coinsButtonCanvasGroup", _coinsButtonCanvasGroup);
    fields.Required("freeButton", _freeButton);
    fields.Required("mainButton", _mainButton);
    fields.Required("priceText", _priceText);
    fields.Required("titleText", _titleText);
    fields.Required("subtitleText", _subtitleText);
    fields.Required("descriptionText", _descriptionText);
    fields.Required("backgroundImage", _backgroundImage);
    fields.Required("iconImage", _iconImage);
    fields.Required("emptyFrame", _emptyFrame);
    fields.Optional("armoryScreen", _armoryScreen);
    fields.Required("lotteryAnimation", _lotteryAnimation);
}

void ArmoryCardButton::Construct(ISaveLoadService& saveLoadService, IAdvertisingService& advertisingService,
                                 Game::World::ILocationInfoHolder& locationInfoHolder) {
    _playerData = &saveLoadService.PersistentData().PlayerData;
    _advertisingService = &advertisingService;
    _locationInfoHolder = &locationInfoHolder;
}

// The flag and the item are stored first because the calls below read them: SetOnOffer needs the
// flag and UpdateAffordability the item's price.
void ArmoryCardButton::Initialize(bool forceRewarded, ArmorySystem::ArmoryItem& armoryItem) {
    _forceRewarded = forceRewarded;
    _armoryItem = &armoryItem;
    SetOnOffer(false);

    _emptyFrame->SetActive(false);
    _priceText->SetNumber(armoryItem.Price());
    _titleText->SetText(armoryItem.Title());
    _subtitleText->SetText(armoryItem.Subtitle());
    _descriptionText->SetText(armoryItem.Description());
    _backgroundImage->SetSprite(armoryItem.Background());
    _iconImage->SetSprite(armoryItem.Icon());
    UpdateAffordability();

    // Coins gained while the card lies open can make it affordable, so the button's look follows
    // the purse.
    _playerData->OnCoinsAdded.Add(this, &ArmoryCardButton::UpdateAffordability);
    _lotteryAnimation->Animate({this, &ArmoryCardButton::OnRevealed});
}

bool ArmoryCardButton::IsAffordable() const {
    // Compared as floats, so a fraction is not rounded up: 99.5 coins do not buy a card priced at
    // 100, while exactly 100 do.
    return _playerData->Coins >= static_cast<float>(_armoryItem->Price());
}

void ArmoryCardButton::UpdateAffordability() {
    _coinsButtonCanvasGroup->SetAlpha(IsAffordable() ? 1 : UnaffordableAlpha);
}

void ArmoryCardButton::SetOnOffer(bool isOnOffer) {
    // At most one of the two payment buttons is visible. While the card is on offer, a forced
    // advert shows the free button and hides the coins button; off offer, both are hidden.
    _coinsButton->GetObject().SetActive(isOnOffer && !_forceRewarded);
    _freeButton->GetObject().SetActive(isOnOffer && _forceRewarded);
    for (const auto& button : {_coinsButton, _freeButton, _mainButton}) {
        button->SetInteractable(isOnOffer);
    }
}

void ArmoryCardButton::OnRevealed() {
    SetOnOffer(true);
    // Click handlers are attached only now, so no purchase can start during the animation. The
    // main button does the same as whichever payment button is visible.
    _coinsButton->Clicked.Add(this, &ArmoryCardButton::BuyForCoins);
    _freeButton->Clicked.Add(this, &ArmoryCardButton::BuyForAdvert);
    _mainButton->Clicked.Add(this, _forceRewarded ? &ArmoryCardButton::BuyForAdvert : &ArmoryCardButton::BuyForCoins);
}

void ArmoryCardButton::BuyForCoins() {
    // The coins button is only dimmed when the price is too high and still takes clicks, so the
    // balance is checked again before anything is spent.
    if (IsAffordable()) {
        _playerData->AddCoins(-_armoryItem->Price());
        Take();
    }
}

void ArmoryCardButton::BuyForAdvert() {
    // Take is handed over as a callback and is not called here, so the card stays on offer while
    // the advert runs.
    _advertisingService->ShowRewardedAd(AdvertPlacement, UI::IfGranted(this, &ArmoryCardButton::Take));
}

void ArmoryCardButton::Take() {
    _armoryItem->Activate();
    // A location begins with one card only.
    if (_locationInfoHolder->GetCurrentLocationInfo().LevelNumberInLocation() == 1) {
        // Taking that single card also moves the player on. The armoryScreen field is optional,
        // but a card that can be taken on a location's first level needs it set.
        _armoryScreen->OnContinueClicked();
    }
    SetOnOffer(false);
    _mainButton->GetObject().SetActive(false);
    _emptyFrame->SetActive(true);
}

} // namespace Karvel::Scripts::NewGame::NewUI::ArmoryUI
