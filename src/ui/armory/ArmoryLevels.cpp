/*
 * Works out which armory visit of the location the current level is, and switches objects on that
 * answer.
 */
#include "ui/armory/ArmoryLevels.h"

#include "world/levels/ILocationInfoHolder.h"
#include "world/levels/LocationSettings.h"

namespace Karvel::Scripts::NewGame::NewUtilities {

std::optional<int> ArmoryVisitIndex(const Game::World::ILocationInfoHolder& locationInfoHolder) {
    const auto& levels = locationInfoHolder.GetCurrentLocationSettings(false).ArmoryLevelNumbers();
    const auto visit = std::ranges::find(levels, locationInfoHolder.GetCurrentLocationInfo().LevelNumberInLocation());
    if (visit == levels.end() || locationInfoHolder.IsBonusLevel()) {
        return std::nullopt;
    }
    // With armory levels 2 and 5, level 5 gives 1.
    return static_cast<int>(visit - levels.begin());
}

void ArmoryLevelSwitch::OnCreate() {
    // Both sides match in two cases: an armory level with the flag set, or any other level with it
    // unset.
    if (ArmoryVisitIndex(*_locationInfoHolder).has_value() == _hidesOnArmoryLevel) {
        GetObject().SetActive(false);
    }
}

} // namespace Karvel::Scripts::NewGame::NewUtilities
