/*
 * Declares the service that holds on to the saved progress and the loaded tuning between calls.
 */
#pragma once

#include "services/ServicesFwd.h"
#include "world/difficulty/IDifficultyService.h"

namespace Karvel::Scripts::Data {
struct ProgressData;
}

namespace Karvel::Scripts::Game::World {

class DifficultySetting;
struct VisionSizeAfterLevel;

/// Applies the tables of the difficulty asset to the saved level.
class DifficultyService final : public IDifficultyService {
public:
    DifficultyService(ISaveLoadService& saveLoadService, IAssetsProvider& assetsProvider);

    void Initialize() override;
    float CalculateVisionAngle(float currentVisionAngle) override;
    float CalculateVisionRange(float currentVisionRange) override;
    void IncreaseDifficulty() override;
    void DecreaseDifficulty() override;

private:
    /// Null, with an error line, before Initialize.
    const DifficultySetting* Setting() const;
    // Null when no row lies below the saved level or the tuning is not loaded; callers then return
    // their input unchanged.
    const VisionSizeAfterLevel* VisionRow() const;
    // Does nothing if the asset switches it off, below level 6 or at multiples of 5.
    void ScaleDamage(const DifficultySetting& setting, float factor);

    // Not const, because ScaleDamage writes the new multiplier straight into the saved progress.
    Data::ProgressData& _progressData;
    IAssetsProvider& _assetsProvider;
    const DifficultySetting* _difficultySetting = nullptr;
};

} // namespace Karvel::Scripts::Game::World
