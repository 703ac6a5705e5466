#pragma once

#include "world/levels/LevelBlocksFactoryBase.h"

namespace Karvel::Scripts::Game::World {

/// The alternative flow's levels: the tutorial, then each location's own list, which ends in its boss.
class NewLevelBlocksFactory final : public LevelBlocksFactoryBase {
public:
    void Describe(Host::Fields& fields) override;

    LocationInfo GetLocationInfo(int levelNumber) const override;
    const LocationSettings& GetLocationSettings(const LocationInfo& info) const override;
    bool IsBonusLevel() const override;
    bool IsBossLevel() const override;

    /// The same order for the same seed. The last entry, and the one at the bonus level's number, stay where they are.
    static void ShuffleList(std::vector<std::string>& list, int seed, int bonusLevelNumber);

private:
    std::string OrdinaryBlockPath(int levelNumber) const override;

    std::array<const LocationSettings*, 2> _tutorialLocationsPerLevel{};
    std::vector<std::string> _tutorialLevelsPaths;
};

} // namespace Karvel::Scripts::Game::World
