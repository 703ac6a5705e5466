#pragma once

#include <string>

#include "creature/Declarations.h"
#include "data/CatalogueData.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// A track of levels, bought with coins, that raises one of the creature's factors.
class Upgrade final : public Host::Asset {
public:
    void Describe(Host::Fields& fields) override;

    /// Binds the asset to its saved row, once per run.
    void Initialize(Data::PlayerData& playerData, Data::UpgradesData& upgradesData);

    const std::string& Title() const { return _title; }
    /// The English line under the title.
    const std::string& Subtitle() const { return _subtitle; }
    int CurrentLevel() const { return _currentLevel; }
    /// The price of the next level.
    float CurrentPrice() const { return _currentPrice; }
    float CurrentValue() const { return _currentValue; }
    bool CanBeBought() const { return _canBeBought; }
    bool IsMaxed() const { return _isMaxed; }
    float LevelPercentage(int level) const { return static_cast<float>(level) / static_cast<float>(_maxLevel); }

    /// Buys the next level, if it can be bought.
    void IncrementLevel();
    void IncrementLevelForFree();

    Host::Event<Upgrade&> LevelIncremented;
    /// Raised when CanBeBought flips.
    Host::Event<Upgrade&> AvailabilityChanged;

private:
    void UpdateValues();
    void UpdateAvailability();

    int _id = 0;
    std::string _title;
    std::string _subtitle;
    int _maxLevel = 10;
    float _minPrice = 10;
    float _maxPrice = 10000;
    Host::Curve _priceProgression;
    float _minValue = 1;
    float _maxValue = 2;
    Host::Curve _valueProgression;
    bool _shouldMultiplyPrice = false;
    /// Nothing reads it.
    int _priceMultiplier = 3;
    float _metaPriceMultiplier = 1.25f;

    Data::PlayerData* _playerData = nullptr;
    Data::UpgradeData* _upgradeData = nullptr;
    int _currentLevel = 0;
    float _currentPrice = 0;
    float _currentValue = 0;
    bool _canBeBought = false;
    bool _isMaxed = false;
};

} // namespace Karvel::Scripts::Game::Player
