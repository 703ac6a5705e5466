/*
 * Binds the field names of a location asset to its members; the data has to use these names, and
 * since the fields are all optional, none is demanded here.
 */
#include "world/levels/LocationSettings.h"

#include "host/widgets/Sprite.h"

namespace Karvel::Scripts::Game::World {

void LocationSettings::Describe(Host::Fields& fields) {
    fields.Optional("name", _name);
    fields.Optional("locationPath", _locationPath);
    fields.Optional("startEndBlocksPath", _startEndBlocksPath);
    fields.Optional("levelsPrefix", _levelsPrefix);
    fields.Optional("icon", _icon);
    fields.Optional("bossIcon", _bossIcon);
    fields.Optional("startBlockName", _startBlockName);
    fields.Optional("endBlockName", _endBlockName);
    fields.Optional("enemyPaths", _enemyPaths);
    fields.Optional("enemyPrefabNames", _enemyPrefabNames);
    // The number of paths matters as much as their text: BossLevelNumber returns it, and
    // LocationInfo adds it up over the locations to find where a level falls.
    fields.Optional("levelPaths", _levelPaths);
    fields.Optional("bonusLevelNumber", _bonusLevelNumber);
    fields.Optional("armoryLevelNumbers", _armoryLevelNumbers);
    fields.Optional("visionConeColor", _visionConeColor);
    fields.Optional("wallColor", _wallColor);
    fields.Optional("wallTopColor", _wallTopColor);
    fields.Optional("wallMiddleColor", _wallMiddleColor);
    fields.Optional("backgroundColor", _backgroundColor);
    fields.Optional("backBuildingsColor", _backBuildingsColor);
    fields.Optional("corridorColor", _corridorColor);
}

} // namespace Karvel::Scripts::Game::World
