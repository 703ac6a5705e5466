#pragma once

#include <span>
#include <string>
#include <vector>

#include "creature/Declarations.h"
#include "data/CatalogueData.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// One row of a skin's upgrades.
struct SkinUpgradeLevel {
    void Describe(Host::Fields& fields);

    /// In gems.
    int Price = 0;
    float SpeedMultiplier = 1;
    float HealthAmount = 100;
    float MetersPerSec = 5;
    std::string SpeedDescription;
    std::string HealthDescription;
};

/// A look for the creature, bought with coins and upgraded with gems.
class SkinSetting final : public Host::Asset {
public:
    void Describe(Host::Fields& fields) override;

    /// Binds the asset to its saved row.
    void Initialize(Data::SkinsData& skinsData, Data::PlayerData& playerData);

    int Id() const { return _id; }
    /// The coin price, from when the skin was bound.
    int Price() const { return _price; }
    Host::Sprite* Icon() const { return _icon; }
    Host::Material* SphereMaterial() const { return _sphereMaterial; }
    /// By leg; a creature with more legs than this starts over.
    std::span<Host::Material* const> LegsMaterials() const { return _legsMaterials; }
    Host::Material* HandMaterial() const { return _handMaterial; }

    bool IsUnlocked() const;
    bool IsEquipped() const;
    bool CanBeBought() const;
    bool IsMaxUpgraded() const { return NextUpgradeLevel() == nullptr; }
    bool CanBeUpgraded() const;
    const SkinUpgradeLevel& CurrentUpgradeLevel() const;
    /// Null at the last row.
    const SkinUpgradeLevel* NextUpgradeLevel() const;
    /// Counted from 1.
    int CurrentUpgradeLevelNumber() const;
    float UpgradePercentage() const;

    /// Buys and equips the skin, if it can be bought.
    void Unlock();
    void UnlockForFree();
    void Equip();
    void UpgradeForGems();
    void UpgradeForFree();

    Host::Event<SkinSetting&> Unlocked;
    Host::Event<SkinSetting&> Equipped;
    Host::Event<SkinSetting&> Upgraded;

private:
    int LastUpgradeLevel() const { return static_cast<int>(_upgradeLevels.size()) - 1; }

    int _id = 0;
    bool _isUnlockedByDefault = false;
    int _controlPrice = 0;
    /// A second coin price, which nothing reads.
    int _newGamePrice = 0;
    Host::Sprite* _icon = nullptr;
    Host::Material* _sphereMaterial = nullptr;
    std::vector<Host::Material*> _legsMaterials;
    Host::Material* _handMaterial = nullptr;
    std::vector<SkinUpgradeLevel> _upgradeLevels{SkinUpgradeLevel{}};

    Data::SkinData* _skinData = nullptr;
    Data::PlayerData* _playerData = nullptr;
    int _price = 0;
};

} // namespace Karvel::Scripts::Game::Player
