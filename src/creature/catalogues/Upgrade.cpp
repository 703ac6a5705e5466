/*
 * Derives an upgrade's value and next price from its saved level by way of two curves, and tracks
 * whether the player can afford it. Each level change goes through UpdateValues, which refreshes
 * the cached numbers before LevelIncremented is raised.
 */
#include "creature/catalogues/Upgrade.h"

#include "core/CustomExtensions.h"
#include "data/PlayerData.h"

namespace Karvel::Scripts::Game::Player {

void Upgrade::Describe(Host::Fields& fields) {
    fields.Required("id", _id);
    fields.Required("title", _title);
    fields.Optional("subtitle", _subtitle);
    fields.Optional("maxLevel", _maxLevel);
    fields.Optional("minPrice", _minPrice);
    fields.Optional("maxPrice", _maxPrice);
    fields.Optional("priceProgression", _priceProgression);
    fields.Optional("minValue", _minValue);
    fields.Optional("maxValue", _maxValue);
    fields.Optional("valueProgression", _valueProgression);
    fields.Optional("shouldMultiplyPrice", _shouldMultiplyPrice);
    fields.Optional("priceMultiplier", _priceMultiplier);
    fields.Optional("metaPriceMultiplier", _metaPriceMultiplier);
    // With one level, LevelPercentage(1) would already be 1, leaving UpdateValues an empty range
    // to remap from.
    if (_maxLevel < 2) {
        fields.Fail("an upgrade needs at least two levels");
    }
}

void Upgrade::Initialize(Data::PlayerData& playerData, Data::UpgradesData& upgradesData) {
    _playerData = &playerData;
    _upgradeData = &Data::FindOrAdd(upgradesData.UpgradeDatas, {.Id = _id});
    _upgradeData->Level = Host::Clamp(_upgradeData->Level, 1, _maxLevel);
    UpdateValues();
    playerData.OnCoinsAdded.Add(this, &Upgrade::UpdateAvailability);
}

void Upgrade::IncrementLevel() {
    if (!IsMaxed() && _canBeBought) {
        _currentLevel = ++_upgradeData->Level;
        // Paid before UpdateValues, which replaces _currentPrice with the price of the following
        // level.
        _playerData->AddCoins(-Host::RoundToInt(_currentPrice));
        UpdateValues();
        LevelIncremented.Raise(*this);
    }
}

void Upgrade::IncrementLevelForFree() {
    if (!IsMaxed()) {
        ++_upgradeData->Level;
        UpdateValues();
        LevelIncremented.Raise(*this);
    }
}

void Upgrade::UpdateValues() {
    // Maps the curve's output from the span between level 1's share and 1 onto min to max. With
    // ten levels, values 1 to 2 and a curve that returns its input, level 4 gives (0.4 - 0.1) /
    // 0.9, so about 1.33.
    const auto valueAt = [this](int level, const Host::Curve& progression, float min, float max) {
        return CustomExtensions::Remap(progression.Evaluate(LevelPercentage(level)), LevelPercentage(1), 1, min, max);
    };
    _currentLevel = _upgradeData->Level;
    _isMaxed = _currentLevel >= _maxLevel;
    _currentValue = valueAt(_currentLevel, _valueProgression, _minValue, _maxValue);

    // At the last level this looks one level past the end, but IsMaxed then blocks any purchase at
    // that price.
    float price = valueAt(_currentLevel + 1, _priceProgression, _minPrice, _maxPrice);
    if (_shouldMultiplyPrice && _currentLevel > 1) {
        price *= _metaPriceMultiplier;
    }
    _currentPrice = static_cast<float>(CustomExtensions::ConvertToPrettyInt(price));
    UpdateAvailability();
}

void Upgrade::UpdateAvailability() {
    const bool canBeBought = _playerData->Coins >= _currentPrice && !IsMaxed();
    // The new state is stored before the event, so a listener that reads CanBeBought sees it, and
    // an unchanged state raises nothing.
    if (std::exchange(_canBeBought, canBeBought) != canBeBought) {
        AvailabilityChanged.Raise(*this);
    }
}

} // namespace Karvel::Scripts::Game::Player
