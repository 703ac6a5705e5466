/*
 * Runs rounds of chest picking. A closed chest's press arrives through its OnClick and opens the
 * chest; the pick that fills the round reveals what the others claim to have held and brings up
 * the next button, with an offer of another round while the limit allows. A granted advert clears
 * the count and closes the chests again, while the next button shrinks the whole panel away.
 */
#include "ui/chests/ChestsManager.h"

#include <algorithm>

#include "data/PersistentData.h"
#include "host/tweens/Tweens.h"
#include "host/widgets/Button.h"
#include "services/publisher/IAdvertisingService.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/chests/OpenableChestButton.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float ShrinkDuration = 0.5f;

} // namespace

void ChestsManager::Describe(Host::Fields& fields) {
    fields.Required("chestButtons", _chestButtons);
    fields.Required("nextButton", _nextButton);
    fields.Required("openOneMoreButton", _openOneMoreButton);
    fields.Optional("chestsToOpen", _chestsToOpen);
    fields.Optional("maxTimesToOpen", _maxTimesToOpen);
    // Checked after the fields are read. With 3 to open and 2 chests the count would stop at 2,
    // since an open chest raises no more clicks, and the next button would never appear.
    if (_chestsToOpen < 1 || _chestsToOpen > std::ssize(_chestButtons)) {
        fields.Fail("a round must be of at least one chest, and of no more than there are");
    }
}

void ChestsManager::Construct(ISaveLoadService& saveLoadService, IAdvertisingService& advertisingService) {
    _saveLoadService = &saveLoadService;
    _advertisingService = &advertisingService;
}

void ChestsManager::OnCreate() {
    _nextButton->GetObject().SetActive(false);
    _openOneMoreButton->GetObject().SetActive(false);
    _nextButton->Clicked.Add(this, &ChestsManager::OnNextClicked);
    // Called once as the manager is created, not per chest or per extra round.
    _saveLoadService->PersistentData().PlayerData.ChestOpened();
    for (const auto& chest : _chestButtons) {
        chest->OnClick.Add(this, &ChestsManager::OnChestClicked);
    }
}

void ChestsManager::OnChestClicked(OpenableChestButton& chest) {
    // Chests left closed still raise clicks after the reveal, so a full round has to turn them
    // away here.
    if (_chestsOpened >= _chestsToOpen) {
        return;
    }
    chest.OpenAndAddReward();
    if (++_chestsOpened == _chestsToOpen) {
        RevealAllRewards();
    }
}

void ChestsManager::RevealAllRewards() {
    const auto closed = std::ranges::count_if(_chestButtons, [](const auto& chest) { return !chest->IsOpened(); });
    const int withSkin = Host::Random::Range(0, static_cast<int>(closed));
    int closedBefore = 0;
    for (const auto& chest : _chestButtons) {
        // The skin goes to the closed chest that has withSkin closed ones before it. Say the
        // second of four is open and withSkin is 1: the second and third both get true, but an
        // open chest ignores it, so the third shows the skin.
        chest->RevealFakeReward(closedBefore == withSkin);
        closedBefore += chest->IsOpened() ? 0 : 1;
    }

    _nextButton->GetObject().SetActive(true);
    // The round is counted when it is offered. With the default limit of 1 the first reveal offers
    // it (0 < 1) and the second does not.
    if (_timesOpened < _maxTimesToOpen) {
        _openOneMoreButton->Clicked.Add(this, &ChestsManager::OpenOneMoreClicked);
        _openOneMoreButton->GetObject().SetActive(true);
        ++_timesOpened;
    }
}

void ChestsManager::OpenOneMoreClicked() {
    // Dropped before the advert is asked for, so a double press asks once; the next offer
    // subscribes again.
    _openOneMoreButton->Clicked.RemoveAll(this);
    _advertisingService->ShowRewardedAd(AdvertPlacement, {this, &ChestsManager::OnAdvertClosed});
}

void ChestsManager::OnAdvertClosed(bool isGranted) {
    _openOneMoreButton->GetObject().SetActive(false);
    if (!isGranted) {
        return;
    }
    _nextButton->GetObject().SetActive(false);
    // The count and the chests are reset together: the count lets picks through again, and the
    // chests must be closed to raise them.
    _chestsOpened = 0;
    for (const auto& chest : _chestButtons) {
        chest->ResetState();
    }
}

void ChestsManager::OnNextClicked() {
    // Further presses during the shrink must not start it over.
    _nextButton->Clicked.RemoveAll(this);
    _scaleDownTween.Replace(Host::Tweens::Scale(this, GetTransform(), 0, ShrinkDuration).SetEase(Host::Ease::Linear));
}

} // namespace Karvel::Scripts::UI
