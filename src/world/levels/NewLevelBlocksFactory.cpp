/*
 * Chooses the location settings and the block path for a level, and tells whether the saved level
 * is a bonus or boss level. The saved level decides whether the tutorial's own settings and paths
 * apply; past those, the location list does.
 */
#include "world/levels/NewLevelBlocksFactory.h"

#include "world/levels/LocationSettings.h"
#include "world/levels/SubtractiveRandom.h"

namespace Karvel::Scripts::Game::World {

void NewLevelBlocksFactory::Describe(Host::Fields& fields) {
    fields.Optional("levelsPerLocation", _levelsPerLocation);
    LevelBlocksFactoryBase::Describe(fields);
    fields.Required("tutorialLocationsPerLevel", _tutorialLocationsPerLevel);
    DescribeLocations(fields, "locations");
    fields.Optional("newStoryLocations", _newStoryLocations);
    fields.Required("tutorialLevelsPaths", _tutorialLevelsPaths);
}

LocationInfo NewLevelBlocksFactory::GetLocationInfo(int levelNumber) const {
    _currentLocationInfo = {levelNumber, static_cast<int>(_tutorialLevelsPaths.size()), Locations()};
    return _currentLocationInfo;
}

const LocationSettings& NewLevelBlocksFactory::GetLocationSettings(const LocationInfo& info) const {
    // The saved level counts from 1. A value of 0 would wrap to a huge index and so fall through
    // to the location.
    const auto index = static_cast<std::size_t>(SavedLevel() - 1);
    return index < _tutorialLocationsPerLevel.size() ? *_tutorialLocationsPerLevel[index]
                                                     : Location(info.LocationIndex());
}

bool NewLevelBlocksFactory::IsBonusLevel() const {
    return LocationOf(SavedLevel()).BonusLevelNumber() == GetLocationInfo(SavedLevel()).LevelNumberInLocation();
}

bool NewLevelBlocksFactory::IsBossLevel() const {
    return LocationOf(SavedLevel()).BossLevelNumber() == GetLocationInfo(SavedLevel()).LevelNumberInLocation();
}

void NewLevelBlocksFactory::ShuffleList(std::vector<std::string>& list, int seed, int bonusLevelNumber) {
    SubtractiveRandom random(seed);
    // The last index is stepped over before the first swap, and the step of 2 jumps the bonus
    // index. With 6 entries and a bonus index of 2, i takes 4, 3 and 1, and a draw of 2 becomes 1,
    // so entries 2 and 5 stay put.
    for (int i = static_cast<int>(list.size()) - 1; i > 1;) {
        i -= i == bonusLevelNumber + 1 ? 2 : 1;
        const int drawn = random.Next(i + 1);
        std::swap(list.at(static_cast<std::size_t>(drawn == bonusLevelNumber ? drawn - 1 : drawn)),
                  list[static_cast<std::size_t>(i)]);
    }
}

std::string NewLevelBlocksFactory::OrdinaryBlockPath(int levelNumber) const {
    const bool isTutorial = SavedLevel() <= std::ssize(_tutorialLevelsPaths);
    const auto& paths = isTutorial ? _tutorialLevelsPaths : LocationOf(levelNumber).LevelPaths();
    // Both level numbers count from 1. A list that is too short gives an empty path rather than a
    // fault.
    const auto index = static_cast<std::size_t>(
        (isTutorial ? SavedLevel() : GetLocationInfo(levelNumber).LevelNumberInLocation()) - 1);
    return index < paths.size() ? paths[index] : "";
}

} // namespace Karvel::Scripts::Game::World
