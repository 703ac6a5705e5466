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

    /// Not read: each location lists its own levels.
    int _levelsPerLocation = 6;
    std::array<const LocationSettings*, 2> _tutorialLocationsPerLevel{};
    /// Not read.
    std::vector<const LocationSettings*> _newStoryLocations;
    std::vector<std::string> _tutorialLevelsPaths;
    /// The info that was worked out last.
    mutable LocationInfo _currentLocationInfo;
    /// Never set: the info is worked out anew on every call.
    [[maybe_unused]] bool _locationInfoInitialized = false;
};

} // namespace Karvel::Scripts::Game::World
