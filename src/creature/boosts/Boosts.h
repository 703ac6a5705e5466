#pragma once

#include "creature/boosts/BoostBase.h"

namespace Karvel::Scripts::Game::Player {

/// The creature walks faster.
class SpeedBoost final : public BoostBase {
public:
    void Describe(Host::Fields& fields) override;

private:
    void ActivateBoost(Creature& creature) override;
    void DeactivateBoost(Creature& creature) override;

    float _speedMultiplier = 1.5f;
};

/// Hits hurt less.
class ArmorBoost final : public BoostBase {
public:
    void Describe(Host::Fields& fields) override;

private:
    void ActivateBoost(Creature& creature) override;
    void DeactivateBoost(Creature& creature) override;

    float _damageMultiplier = 0.5f;
};

/// The creature grows to its full size and cannot be hurt.
class HugeSizeBoost final : public BoostBase {
private:
    void ActivateBoost(Creature& creature) override;
    void DeactivateBoost(Creature& creature) override;
};

} // namespace Karvel::Scripts::Game::Player
