/*
 * Gives a chest its real prize when opened, or passes the reveal to its fake rewards while closed.
 * A press does not open the chest by itself: it raises OnClick, and the listener decides whether
 * to call OpenAndAddReward. The _isOpened flag steers all of this, and ResetState clears it for
 * another round.
 */
#include "ui/chests/OpenableChestButton.h"

#include <fmt/format.h>

#include "creature/catalogues/Upgrade.h"
#include "data/PersistentData.h"
#include "data/PlayerData.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/chests/FakeChestRewards.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float UpgradeChance = 0.15f;

} // namespace

void UpgradeChestReward::Describe(Host::Fields& fields) {
    fields.Required("upgrade", _upgrade);
}

void UpgradeChestReward::ShowAndGetReward() {
    GetObject().SetActive(true);
    // The level is granted at once, so each call gives another one.
    _upgrade->IncrementLevelForFree();
}

void OpenableChestButton::Describe(Host::Fields& fields) {
    fields.Required("button", _button);
    fields.Optional("moneyRewardAmount", _moneyRewardAmount);
    fields.Required("chestIcon", _chestIcon);
    fields.Required("moneyReward", _moneyReward);
    fields.Required("openedBackground", _openedBackground);
    fields.Required("moneyRewardText", _moneyRewardText);
    fields.Required("fakeChestRewards", _fakeChestRewards);
    fields.Optional("upgradeChestRewards", _upgradeChestRewards);
}

void OpenableChestButton::Construct(ISaveLoadService& saveLoadService) {
    _playerData = &saveLoadService.PersistentData().PlayerData;
}

void OpenableChestButton::OnCreate() {
    _button->Clicked.Add(this, [this] {
        if (!_isOpened) {
            OnClick.Raise(*this);
        }
    });
}

void OpenableChestButton::OpenAndAddReward() {
    // Sets the flag and reads its old value in one step, so a second call gives no second prize.
    if (std::exchange(_isOpened, true)) {
        return;
    }
    // A draw of 0.1 gives an upgrade and one of 0.15 gives coins. A chest with no upgrades listed
    // goes straight to coins, so Pick is not called on that empty list.
    if (!_upgradeChestRewards.empty() && Host::Random::Value() < UpgradeChance) {
        Host::Random::Pick(_upgradeChestRewards)->ShowAndGetReward();
    } else {
        const int amount = Host::Random::Pick(_moneyRewardAmount);
        // One draw serves both the payment and the text, so what is shown is what was added.
        _playerData->AddChestCoins(amount);
        _moneyRewardText->SetText(fmt::format("+{}", amount));
        _moneyReward->SetActive(true);
    }
    _chestIcon->SetActive(false);
    _openedBackground->SetActive(true);
}

void OpenableChestButton::RevealFakeReward(bool isSkin) {
    if (_isOpened) {
        // The flag is ignored for an open chest; ChestsManager relies on this, as it may pass true
        // to one.
        _fakeChestRewards->EnableSkinRew();
    } else {
        _fakeChestRewards->RevealFakeReward(isSkin);
    }
}

void OpenableChestButton::ResetState() {
    _isOpened = false;
    _chestIcon->SetActive(true);
    _moneyReward->SetActive(false);
    _openedBackground->SetActive(false);
    _fakeChestRewards->ResetState();
    // The upgrade that was picked is not remembered, so all are hidden. Prizes already given stay
    // with the player.
    for (const auto& reward : _upgradeChestRewards) {
        reward->GetObject().SetActive(false);
    }
}

} // namespace Karvel::Scripts::UI
