#pragma once

#include <span>
#include <string>
#include <vector>

#include "creature/Declarations.h"
#include "data/CatalogueData.h"
#include "host/Host.h"
#include "host/tweens/Tween.h"

namespace Karvel::Scripts::Game::Player {

/// One of the creature's attacks: its shop data, its saved state, and in the derived kinds the attack itself.
/// The asset outlives every level, so whatever a kind starts is owned by the level's creature and ends with it.
class CreatureAttack : public Host::Asset {
public:
    void Describe(Host::Fields& fields) override;

    /// Binds the asset to its saved row, once per run.
    void Initialize(Data::AttacksData& attacksData, Data::PlayerData& playerData,
                    const Data::ProgressData& progressData);
    void DeInitialize();

    int Id() const { return _id; }
    /// The price in force, which each level's creature sets from the authored one.
    float Price() const { return _currentPrice; }
    int LevelRequired() const { return _levelRequired; }
    const std::string& Title() const { return _title; }
    /// The English line under the title.
    const std::string& Subtitle() const { return _subtitle; }
    Host::Sprite* BigIcon() const { return _bigIcon; }
    int MinFillLevel() const { return _minFillLevel; }
    int MaxFillLevel() const { return _maxFillLevel; }
    bool IsUnlockedByDefault() const { return _isUnlockedByDefault; }
    bool IsEquippedByDefault() const { return _isEquippedByDefault; }
    bool TakeDamageWhileInAttack() const { return _takeDamageWhileInAttack; }
    /// Tried in order when this attack is chosen while it is locked.
    std::span<CreatureAttack* const> AlternativeAttacks() const { return _alternativeAttacks; }

    bool IsUnlocked() const;
    bool IsEquipped() const;
    bool CanBeBought() const;
    bool CanBeDisplayedForBuy() const;
    /// A new attack is put on stage its first few times.
    bool ShouldBeShowedForced() const { return ForceShowedCount() < _showsAfterBuyRequired; }
    int ForceShowedCount() const;

    /// Buys the attack, if it can be bought.
    void Unlock();
    void UnlockForAd();
    /// Lends the attack until LockForTryUse. The save never hears of it.
    void UnlockForTryUse();
    void LockForTryUse();
    void Equip();
    void UnEquip();

    /// Makes the attack act for this level's creature.
    void InitializeBehaviour(Creature& creature);
    /// Ends whatever the attack has running, as the creature's attack behaviour goes.
    virtual void DeInitializeBehaviour() = 0;
    void PerformAttack(World::IAttackable& attackable, Host::Callback<> onComplete);

    /// Raised on every change of the coin balance.
    Host::Event<> PossibleAvailabilityChange;
    Host::Event<> Unlocked;

protected:
    using Victim = Host::Ref<World::IAttackable>;

    Creature& GetCreature() const { return *_creature; }
    /// Hands control back to whoever started the attack.
    void Complete();

private:
    /// Starts the kind's own sequence, which ends in Complete.
    virtual void Perform(Victim victim) = 0;

    void OnCoinsChanged() { PossibleAvailabilityChange.Raise(); }

    int _id = 0;
    float _price = 0;
    int _levelRequired = 0;
    std::string _title;
    std::string _subtitle;
    bool _isUnlockedByDefault = false;
    bool _isEquippedByDefault = false;
    int _showsAfterBuyRequired = 3;
    bool _takeDamageWhileInAttack = true;
    Host::Sprite* _bigIcon = nullptr;
    int _minFillLevel = 1;
    int _maxFillLevel = 5;
    std::vector<CreatureAttack*> _alternativeAttacks;

    /// Mirrors the saved row.
    bool _isUnlocked = false;
    Data::AttackData* _attackData = nullptr;
    Data::PlayerData* _playerData = nullptr;
    const Data::ProgressData* _progressData = nullptr;
    float _currentPrice = 0;
    bool _isOnTrial = false;
    Host::Ref<Creature> _creature;
    Host::Callback<> _onComplete;
};

} // namespace Karvel::Scripts::Game::Player
