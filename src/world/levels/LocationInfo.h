#pragma once

#include <span>

namespace Karvel::Scripts::Game::World {

class LocationSettings;

/// Where a level sits among the locations. All zeros stand for a tutorial level of the alternative flow.
class LocationInfo {
public:
    LocationInfo() = default;
    /// For locations that all have the same number of levels.
    LocationInfo(int levelNumber, int locationsCount, int levelsPerLocation);
    /// For locations that list their own levels, and follow the tutorial.
    LocationInfo(int levelNumber, int tutorialLevelsCount, std::span<const LocationSettings* const> locations);

    /// From 1.
    int LevelNumberInLocation() const { return _levelNumberInLocation; }
    /// How many locations have been entered, this one and repeats included.
    int LocationLogicNumber() const { return _locationLogicNumber; }
    /// From 0, in the factory's list.
    int LocationIndex() const { return _locationIndex; }
    /// How often this location has been entered, this time included.
    int LocationPlayedCount() const { return _locationPlayedCount; }

    void LogInfo() const;

private:
    int _levelNumberInLocation = 0;
    int _locationLogicNumber = 0;
    int _locationIndex = 0;
    int _locationPlayedCount = 0;
};

} // namespace Karvel::Scripts::Game::World
