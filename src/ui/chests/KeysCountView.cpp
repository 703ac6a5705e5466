/*
 * Decides, each time it is enabled, which way on the player is shown: free entry, entry for an
 * advert, or just the next button. Both entries end in OpenChest, which swaps this object for the
 * chests manager. The button handlers are added on enable and removed on disable.
 */
#include "ui/chests/KeysCountView.h"

#include <fmt/format.h>

#include "data/PersistentData.h"
#include "data/PlayerData.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "services/publisher/IAdvertisingService.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/Adverts.h"
#include "ui/chests/ChestsManager.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr int KeysToEnter = 3;
constexpr std::string_view EntryPlacement = "box_mfzs";

} // namespace

void KeysCountView::Describe(Host::Fields& fields) {
    fields.Required("keysCountText", _keysCountText);
    fields.Required("chestsManager", _chestsManager);
    fields.Required("rewardButton", _rewardButton);
    fields.Required("noThanksButton", _noThanksButton);
    fields.Required("openChestButton", _openChestButton);
    fields.Required("nextButton", _nextButton);
}

void KeysCountView::Construct(ISaveLoadService& saveLoadService, IAdvertisingService& advertisingService) {
    _playerData = &saveLoadService.PersistentData().PlayerData;
    _advertisingService = &advertisingService;
}

void KeysCountView::OnEnable() {
    // More keys than needed still count as a full set: 5 becomes 3, which shows as 3/3 and passes
    // the test for free entry.
    const int keys = Host::Clamp(_playerData->ChestKeys, 0, KeysToEnter);
    // The 3 in the text is written out, so a change to KeysToEnter has to be made here as well.
    _keysCountText->SetText(fmt::format("钥匙 {}/3", keys));
    _chestsManager->SetActive(false);

    // Three keys are not enough alone: the extra round's advert must be on offer too. If it is
    // not, the entry advert is tried next, and failing that the next button is shown.
    const bool isFree = keys == KeysToEnter && CanOfferAdvert(ChestsManager::AdvertPlacement);
    const bool isForAdvert = !isFree && CanOfferAdvert(EntryPlacement);
    _openChestButton->GetObject().SetActive(isFree);
    _rewardButton->GetObject().SetActive(isForAdvert);
    _noThanksButton->GetObject().SetActive(isForAdvert);
    _nextButton->GetObject().SetActive(!isFree && !isForAdvert);
    if (isFree) {
        _openChestButton->Clicked.Add(this, &KeysCountView::OpenChest);
    } else if (isForAdvert) {
        _rewardButton->Clicked.Add(this, &KeysCountView::RewardedOpenChest);
    }
}

void KeysCountView::OnDisable() {
    // Both are removed, whichever was added, or the next enable would subscribe the same handler
    // twice.
    _openChestButton->Clicked.Remove(this, &KeysCountView::OpenChest);
    _rewardButton->Clicked.Remove(this, &KeysCountView::RewardedOpenChest);
}

void KeysCountView::OpenChest() {
    // Deactivating this object also brings on OnDisable, which drops the handlers. No keys are
    // spent here; the manager calls ChestOpened when it is created.
    GetObject().SetActive(false);
    _chestsManager->SetActive(true);
    HideNativeBanner();
}

void KeysCountView::RewardedOpenChest() {
    _advertisingService->ShowRewardedAd(EntryPlacement, IfGranted(this, &KeysCountView::OpenChest));
}

} // namespace Karvel::Scripts::UI
