/*
 * Splits a running level number into a location and a place within it, along with how often the
 * locations have been gone through. One constructor divides, for locations of equal length; the
 * other walks a list of differing lengths.
 */
#include "world/levels/LocationInfo.h"

#include <fmt/format.h>

#include "world/levels/LocationSettings.h"

namespace Karvel::Scripts::Game::World {

// Working from levelNumber - 1 keeps the last level of a location inside it. With 7 locations of
// 15 levels, level 110 has 7 locations behind it: fifth level, logic number 8, index 0, played
// count 2.
LocationInfo::LocationInfo(int levelNumber, int locationsCount, int levelsPerLocation) {
    const int locationsBehind = (levelNumber - 1) / levelsPerLocation;
    _levelNumberInLocation = (levelNumber - 1) % levelsPerLocation + 1;
    _locationLogicNumber = locationsBehind + 1;
    _locationIndex = locationsBehind % locationsCount;
    _locationPlayedCount = locationsBehind / locationsCount + 1;
}

LocationInfo::LocationInfo(int levelNumber, int tutorialLevelsCount,
                           std::span<const LocationSettings* const> locations) {
    if (levelNumber <= tutorialLevelsCount) {
        return;
    }
    int levelsPerPass = 0;
    for (const LocationSettings* location : locations) {
        levelsPerPass += location->BossLevelNumber();
    }
    // Happens for an empty list or locations without level paths, and would otherwise divide by
    // zero below.
    if (levelsPerPass == 0) {
        Host::Log::Error("Couldn't calculate locationInfo");
        return;
    }

    const int levelsBehind = levelNumber - tutorialLevelsCount - 1;
    const int passesBehind = levelsBehind / levelsPerPass;
    _levelNumberInLocation = levelsBehind % levelsPerPass + 1;
    // Takes off whole locations until the rest fits. With 3 tutorial levels and locations of 5 and
    // 4 levels, level 20 starts at 8, leaves 3 at index 1, and gets logic number 4 and played
    // count 2.
    for (const LocationSettings* location : locations) {
        if (_levelNumberInLocation <= location->BossLevelNumber()) {
            break;
        }
        _levelNumberInLocation -= location->BossLevelNumber();
        ++_locationIndex;
    }
    _locationLogicNumber = passesBehind * static_cast<int>(locations.size()) + _locationIndex + 1;
    _locationPlayedCount = passesBehind + 1;
}

void LocationInfo::LogInfo() const {
    Host::Log::Info(fmt::format("Level number in Location: {}", _levelNumberInLocation));
    Host::Log::Info(fmt::format("Location logic number: {}", _locationLogicNumber));
    Host::Log::Info(fmt::format("Location Index: {}", _locationIndex));
    Host::Log::Info(fmt::format("Location Played Count: {}", _locationPlayedCount));
}

} // namespace Karvel::Scripts::Game::World
