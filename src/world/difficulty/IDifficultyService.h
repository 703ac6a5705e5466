#pragma once

namespace Karvel::Scripts::Game::World {

/// Adapts the damage that the creature takes to wins and losses, and the guards' sight to the level number.
class IDifficultyService {
public:
    virtual ~IDifficultyService() = default;

    /// Loads the tuning, which everything else needs.
    virtual void Initialize() = 0;
    virtual float CalculateVisionAngle(float currentVisionAngle) = 0;
    virtual float CalculateVisionRange(float currentVisionRange) = 0;
    virtual void IncreaseDifficulty() = 0;
    virtual void DecreaseDifficulty() = 0;
};

} // namespace Karvel::Scripts::Game::World
