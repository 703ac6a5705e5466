/*
 * Joins a skin's authored prices, materials and upgrade rows to its saved state. Initialize must
 * come first, because the ownership, purchase and upgrade methods read the pointers it sets.
 * Changes go straight into the saved row or player data and are then announced through events.
 */
#include "creature/catalogues/SkinSetting.h"

#include "data/PlayerData.h"
#include "host/render/Material.h"
#include "host/widgets/Sprite.h"

namespace Karvel::Scripts::Game::Player {

void SkinUpgradeLevel::Describe(Host::Fields& fields) {
    fields.Optional("price", Price);
    fields.Optional("speedMultiplier", SpeedMultiplier);
    fields.Optional("healthAmount", HealthAmount);
    fields.Optional("metersPerSec", MetersPerSec);
    fields.Optional("speedDescription", SpeedDescription);
    fields.Optional("healthDescription", HealthDescription);
}

void SkinSetting::Describe(Host::Fields& fields) {
    fields.Required("id", _id);
    fields.Optional("isUnlockedByDefault", _isUnlockedByDefault);
    fields.Optional("controlPrice", _controlPrice);
    fields.Optional("newGamePrice", _newGamePrice);
    fields.Required("icon", _icon);
    fields.Required("sphereMaterial", _sphereMaterial);
    fields.Required("legsMaterials", _legsMaterials);
    fields.Required("handMaterial", _handMaterial);
    fields.Optional("upgradeLevels", _upgradeLevels);
    // Without a leg material the updater's modulo would divide by zero, and without a row the last
    // level would be -1.
    if (_legsMaterials.empty() || _upgradeLevels.empty()) {
        fields.Fail("a skin needs a leg material and an upgrade row");
    }
}

void SkinSetting::Initialize(Data::SkinsData& skinsData, Data::PlayerData& playerData) {
    _price = _controlPrice;
    _playerData = &playerData;
    _skinData = &Data::FindOrAdd(skinsData.SkinDatas, {.Id = _id, .IsUnlocked = _isUnlockedByDefault});
    // The saved level may not fit the authored table: with three rows, a saved 5 becomes 2, which
    // keeps the later at() calls in range.
    _skinData->UpgradeLevel = Host::Clamp(_skinData->UpgradeLevel, 0, LastUpgradeLevel());
}

bool SkinSetting::IsUnlocked() const {
    return _skinData->IsUnlocked;
}

bool SkinSetting::IsEquipped() const {
    return _playerData->CurrentSkinId == _id;
}

bool SkinSetting::CanBeBought() const {
    return !IsUnlocked() && _playerData->Coins >= static_cast<float>(Price());
}

bool SkinSetting::CanBeUpgraded() const {
    // The maximum check comes first because NextUpgradeLevel is null at the last row.
    return !IsMaxUpgraded() && _playerData->Gems >= static_cast<float>(NextUpgradeLevel()->Price);
}

const SkinUpgradeLevel& SkinSetting::CurrentUpgradeLevel() const {
    return _upgradeLevels.at(_skinData->UpgradeLevel);
}

const SkinUpgradeLevel* SkinSetting::NextUpgradeLevel() const {
    return _skinData->UpgradeLevel < LastUpgradeLevel() ? &_upgradeLevels.at(_skinData->UpgradeLevel + 1) : nullptr;
}

int SkinSetting::CurrentUpgradeLevelNumber() const {
    return _skinData->UpgradeLevel + 1;
}

float SkinSetting::UpgradePercentage() const {
    // A single row counts as maxed, which avoids dividing by zero. With five rows, level 1 gives 1
    // / 4 = 0.25.
    return IsMaxUpgraded() ? 1 : static_cast<float>(_skinData->UpgradeLevel) / static_cast<float>(LastUpgradeLevel());
}

void SkinSetting::Unlock() {
    if (CanBeBought()) {
        _playerData->AddCoins(-Price());
        UnlockForFree();
    }
}

void SkinSetting::UnlockForFree() {
    // Set before Equip, which refuses a locked skin. Listeners hear Unlocked before Equipped.
    _skinData->IsUnlocked = true;
    Unlocked.Raise(*this);
    Equip();
}

void SkinSetting::Equip() {
    // Equipping the current skin again does nothing and raises no event.
    if (IsUnlocked() && !IsEquipped()) {
        _playerData->CurrentSkinId = _id;
        Equipped.Raise(*this);
    }
}

void SkinSetting::UpgradeForGems() {
    if (CanBeUpgraded()) {
        // The level rises before the charge, so CurrentUpgradeLevel is now the row that
        // CanBeUpgraded priced: going from level 0 to 1 costs the price of row 1.
        ++_skinData->UpgradeLevel;
        _playerData->AddGems(-CurrentUpgradeLevel().Price);
        Upgraded.Raise(*this);
    }
}

void SkinSetting::UpgradeForFree() {
    if (!IsMaxUpgraded()) {
        ++_skinData->UpgradeLevel;
        Upgraded.Raise(*this);
    }
}

} // namespace Karvel::Scripts::Game::Player
