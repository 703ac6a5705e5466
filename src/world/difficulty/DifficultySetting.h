#pragma once

#include <vector>

#include "host/Host.h"

namespace Karvel::Scripts::Game::World {

/// Below this level a win multiplies the damage by this factor.
struct DamageIncreaseUntilLevel {
    float Level = 0;
    float DamageIncrease = 1;

    void Describe(Host::Fields& fields);
};

/// Below this level the damage multiplier goes no higher than this.
struct DamageClampUntilLevel {
    int Level = 0;
    float MaxValue = 1;

    void Describe(Host::Fields& fields);
};

/// Above this level the guards' cones are scaled by random factors from these ranges.
struct VisionSizeAfterLevel {
    int Level = 0;
    Host::Vec2 MinMaxAngleMultiplier;
    Host::Vec2 MinMaxAngleClamp;
    Host::Vec2 MinMaxRangeMultiplier;

    void Describe(Host::Fields& fields);
};

/// The tuning of adaptive difficulty. In each table the first row that matches holds.
class DifficultySetting final : public Host::Asset {
public:
    void Describe(Host::Fields& fields) override;

    bool ShouldModifyDamageMultiplier() const { return _shouldModifyDamageMultiplier; }
    float DefaultDamageIncrease() const { return _defaultDamageIncrease; }
    float DefaultDamageClamp() const { return _defaultDamageClamp; }
    float DecreaseDamageMultiplier() const { return _decreaseDamageMultiplier; }
    const std::vector<DamageIncreaseUntilLevel>& DamageIncreasesUntilLevel() const {
        return _damageIncreasesUntilLevel;
    }
    const std::vector<DamageClampUntilLevel>& DamageClampsUntilLevel() const { return _damageClampsUntilLevel; }
    const std::vector<VisionSizeAfterLevel>& VisionSizesAfterLevel() const { return _visionSizesAfterLevel; }

private:
    bool _shouldModifyDamageMultiplier = true;
    float _defaultDamageIncrease = 1.3f;
    float _defaultDamageClamp = 2;
    float _decreaseDamageMultiplier = 0.5f;
    std::vector<DamageIncreaseUntilLevel> _damageIncreasesUntilLevel;
    std::vector<DamageClampUntilLevel> _damageClampsUntilLevel;
    std::vector<VisionSizeAfterLevel> _visionSizesAfterLevel;
};

} // namespace Karvel::Scripts::Game::World
