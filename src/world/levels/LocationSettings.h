/*
 * Holds the data of one location for the classes that build and paint levels. The block factories
 * join the path strings, LocationColorsUpdater reads the colours, and LocationInfo uses the number
 * of level paths. BossLevelNumber is derived from that list, while the other getters return what
 * is stored. Nothing is checked or combined here, so the string parts must fit together as they
 * are.
 */
#pragma once

#include <string>
#include <vector>

#include "core/SerializableDictionary.h"
#include "host/Host.h"
#include "world/enemies/EnemyType.h"

namespace Host {
class Sprite;
}

namespace Karvel::Scripts::Game::World {

/// One location: where its blocks and enemies are, which of its levels are special, and its colours.
class LocationSettings final : public Host::Asset {
public:
    void Describe(Host::Fields& fields) override;

    const std::string& Name() const { return _name; }
    /// Folders end with their separator.
    const std::string& LocationPath() const { return _locationPath; }
    const std::string& StartEndBlocksPath() const { return _startEndBlocksPath; }
    // Stands between the folder and a suffix: Levels/Location_3/ with Loc_3_Level_ and 1_stealth
    // gives Levels/Location_3/Loc_3_Level_1_stealth. No separator is added.
    const std::string& LevelsPrefix() const { return _levelsPrefix; }
    // May be null, as the field is optional and starts out null.
    Host::Sprite* Icon() const { return _icon; }
    Host::Sprite* BossIcon() const { return _bossIcon; }
    const std::string& StartBlockName() const { return _startBlockName; }
    const std::string& EndBlockName() const { return _endBlockName; }
    const SerializableDictionary<EnemyType, std::string>& EnemyPaths() const { return _enemyPaths; }
    const SerializableDictionary<EnemyType, std::vector<std::string>>& EnemyPrefabNames() const {
        return _enemyPrefabNames;
    }

    /// The alternative flow's levels in order; the last is the boss.
    const std::vector<std::string>& LevelPaths() const { return _levelPaths; }
    // LevelBuilder uses this to spot the level before the bonus. LevelBlocksFactory decides what
    // is a bonus level with its own constant, also 5, so a change here does not move the bonus
    // level itself.
    int BonusLevelNumber() const { return _bonusLevelNumber; }
    // Counted from 1, so six paths give 6 and an empty list gives 0.
    int BossLevelNumber() const { return static_cast<int>(_levelPaths.size()); }
    const std::vector<int>& ArmoryLevelNumbers() const { return _armoryLevelNumbers; }

    Host::Color VisionConeColor() const { return _visionConeColor; }
    Host::Color WallColor() const { return _wallColor; }
    Host::Color WallTopColor() const { return _wallTopColor; }
    Host::Color WallMiddleColor() const { return _wallMiddleColor; }
    Host::Color BackgroundColor() const { return _backgroundColor; }
    Host::Color BackBuildingsColor() const { return _backBuildingsColor; }
    Host::Color CorridorColor() const { return _corridorColor; }

private:
    std::string _name;
    std::string _locationPath;
    std::string _startEndBlocksPath;
    std::string _levelsPrefix;
    Host::Sprite* _icon = nullptr;
    Host::Sprite* _bossIcon = nullptr;
    std::string _startBlockName;
    std::string _endBlockName;
    SerializableDictionary<EnemyType, std::string> _enemyPaths;
    SerializableDictionary<EnemyType, std::vector<std::string>> _enemyPrefabNames;
    std::vector<std::string> _levelPaths;
    int _bonusLevelNumber = 5;
    std::vector<int> _armoryLevelNumbers{1, 4};
    Host::Color _visionConeColor = Host::Black;
    Host::Color _wallColor;
    Host::Color _wallTopColor;
    Host::Color _wallMiddleColor;
    Host::Color _backgroundColor;
    Host::Color _backBuildingsColor;
    Host::Color _corridorColor;
};

} // namespace Karvel::Scripts::Game::World
