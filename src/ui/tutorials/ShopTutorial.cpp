/*
 * Walks the player through buying one attack. OnStart checks that the attack is still locked and
 * can be offered. Teach blocks the way back, tops up the coins and opens the shop, and
 * OnAttackUnlock lifts the blocker and hides the hand once the attack is unlocked.
 */
#include "ui/tutorials/ShopTutorial.h"

#include "creature/attacks/CreatureAttack.h"
#include "data/PersistentData.h"
#include "services/saving/ISaveLoadService.h"
#include "ui/shops/ShopView.h"

namespace Karvel::Scripts::UI {
namespace {

constexpr float StartDelay = 0.2f;
constexpr int SpareCoins = 50;

} // namespace

void ShopTutorial::Describe(Host::Fields& fields) {
    fields.Required("shopView", _shopView);
    fields.Required("backButtonBlocker", _backButtonBlocker);
    fields.Required("tutorialHand", _tutorialHand);
    fields.Required("creatureAttack", _creatureAttack);
}

void ShopTutorial::OnStart() {
    if (!_creatureAttack->IsUnlocked() && _creatureAttack->CanBeDisplayedForBuy()) {
        StartRoutine(Teach());
    }
}

Host::Routine ShopTutorial::Teach() {
    _backButtonBlocker->SetActive(true);
    co_await Host::Wait(StartDelay);

    Data::PlayerData& player = _saveLoadService->PersistentData().PlayerData;
    // With a price of 100 and 30 coins, 70 + 50 = 120 are added, which leaves 50 after the
    // purchase. A player who can already pay gets nothing.
    if (player.Coins < _creatureAttack->Price()) {
        player.AddCoins(Host::RoundToInt(_creatureAttack->Price() - player.Coins) + SpareCoins);
    }
    // Added before the shop opens, so a purchase made during the slide is heard too.
    _creatureAttack->Unlocked.Add(this, &ShopTutorial::OnAttackUnlock);
    // A quick finger can buy the attack while the panel is still sliding.
    _shopView->Show({this, [this] { _tutorialHand->SetActive(!_creatureAttack->IsUnlocked()); }});
}

void ShopTutorial::OnAttackUnlock() {
    _creatureAttack->Unlocked.RemoveAll(this);
    _backButtonBlocker->SetActive(false);
    _tutorialHand->SetActive(false);
}

} // namespace Karvel::Scripts::UI
