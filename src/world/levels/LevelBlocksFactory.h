#pragma once

#include "world/levels/LevelBlocksFactoryBase.h"

namespace Karvel::Scripts::Game::World {

/// The live flow's levels: locations of equal length, reshuffled on every repeat, after a hand-picked opening.
class LevelBlocksFactory final : public LevelBlocksFactoryBase {
public:
    void Describe(Host::Fields& fields) override;

    LocationInfo GetLocationInfo(int levelNumber) const override;
    const LocationSettings& GetLocationSettings(const LocationInfo& info) const override;
    bool IsBonusLevel() const override;
    bool IsBossLevel() const override;

    /// The same order for the same seed. Every fifth entry stays where it is.
    static void ShuffleList(std::vector<std::string>& list, int seed);

private:
    std::string OrdinaryBlockPath(int levelNumber) const override;
    std::string LevelSuffix(const LocationInfo& info) const;

    int _levelsPerLocation = 15;
    std::vector<std::string> _tutorialLevelsSuffix;
};

} // namespace Karvel::Scripts::Game::World
