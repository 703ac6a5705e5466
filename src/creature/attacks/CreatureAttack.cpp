/*
 * Keeps an attack's shop and save state and frames its performance. Describe reads the authored
 * values, Initialize ties the asset to its saved row and the player's records, and
 * InitializeBehaviour ties it to the current creature. The state queries and purchases follow
 * pointers that Initialize sets, so it must come first. PerformAttack stores the caller's callback
 * and starts the derived kind's sequence, which gives control back through Complete.
 */
#include "creature/attacks/CreatureAttack.h"

#include "creature/body/Creature.h"
#include "data/PersistentData.h"
#include "host/widgets/Sprite.h"
#include "world/enemies/IAttackable.h"

namespace Karvel::Scripts::Game::Player {

void CreatureAttack::Describe(Host::Fields& fields) {
    fields.Required("id", _id);
    fields.Optional("price", _price);
    fields.Optional("levelRequired", _levelRequired);
    fields.Required("title", _title);
    fields.Optional("subtitle", _subtitle);
    fields.Optional("isUnlockedByDefault", _isUnlockedByDefault);
    fields.Optional("isEquippedByDefault", _isEquippedByDefault);
    fields.Optional("showsAfterBuyRequired", _showsAfterBuyRequired);
    fields.Optional("takeDamageWhileInAttack", _takeDamageWhileInAttack);
    fields.Required("bigIcon", _bigIcon);
    fields.Optional("minFillLevel", _minFillLevel);
    fields.Optional("maxFillLevel", _maxFillLevel);
    fields.Optional("alternativeAttacks", _alternativeAttacks);
}

void CreatureAttack::Initialize(Data::AttacksData& attacksData, Data::PlayerData& playerData,
                                const Data::ProgressData& progressData) {
    _currentPrice = _price;
    // The authored flags are the starting values of a new row. The pointer is kept, so the row
    // must stay at the same address while the asset is in use.
    _attackData = &Data::FindOrAdd(attacksData.AttackDatas,
                                   {.Id = _id, .IsUnlocked = _isUnlockedByDefault, .IsEquipped = _isEquippedByDefault});
    _isUnlocked = _attackData->IsUnlocked;
    _playerData = &playerData;
    _progressData = &progressData;
    playerData.OnCoinsAdded.Add(this, &CreatureAttack::OnCoinsChanged);
}

void CreatureAttack::DeInitialize() {
    _playerData->OnCoinsAdded.Remove(this, &CreatureAttack::OnCoinsChanged);
}

bool CreatureAttack::IsUnlocked() const {
    // The authored default counts by itself, whatever the saved row says.
    return _isUnlockedByDefault || _isUnlocked || _isOnTrial;
}

bool CreatureAttack::IsEquipped() const {
    return _attackData->IsEquipped;
}

bool CreatureAttack::CanBeBought() const {
    return _playerData->Coins >= _currentPrice && CanBeDisplayedForBuy();
}

bool CreatureAttack::CanBeDisplayedForBuy() const {
    return _progressData->Level >= _levelRequired;
}

int CreatureAttack::ForceShowedCount() const {
    return _attackData->ForceShowedCount;
}

void CreatureAttack::Unlock() {
    if (CanBeBought()) {
        Unlocked.Raise();
        // The balance drops by the rounded price: 249.6 takes 250.
        _playerData->AddCoins(-Host::RoundToInt(_currentPrice));
        _isUnlocked = _attackData->IsUnlocked = true;
    }
}

void CreatureAttack::UnlockForAd() {
    Unlocked.Raise();
    // Neither price nor level is checked here, and unlike a trial this unlock goes into the saved
    // row.
    _isUnlocked = _attackData->IsUnlocked = true;
}

void CreatureAttack::UnlockForTryUse() {
    Unlocked.Raise();
    _isOnTrial = true;
}

void CreatureAttack::LockForTryUse() {
    _isOnTrial = false;
}

void CreatureAttack::Equip() {
    // Other attacks keep their own flags, so equipping one doesn't unequip another.
    _attackData->IsEquipped = true;
}

void CreatureAttack::UnEquip() {
    _attackData->IsEquipped = false;
}

void CreatureAttack::InitializeBehaviour(Creature& creature) {
    _currentPrice = _price;
    _creature = &creature;
}

void CreatureAttack::PerformAttack(World::IAttackable& attackable, Host::Callback<> onComplete) {
    // Counting stops at the required number: with 3, the first three performances raise the count
    // and later ones leave it at 3.
    if (ShouldBeShowedForced()) {
        ++_attackData->ForceShowedCount;
    }
    _onComplete = std::move(onComplete);
    Perform(&attackable);
}

void CreatureAttack::Complete() {
    // The member is emptied before the callback runs, so a callback that starts this attack again
    // can store a new one without losing it.
    std::exchange(_onComplete, {})();
}

} // namespace Karvel::Scripts::Game::Player
