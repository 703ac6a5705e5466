/*
 * Turns a level number into a resource path, and a path into a block placed in the scene. The
 * three Create methods differ just in the path they ask for, and meet in CreateBlock. Bonus levels
 * swap the level and finish blocks for fixed ones, while the start block still comes from the
 * location. Subclasses supply the location arithmetic and the ordinary paths. Describe,
 * DescribeLocations and Construct must have run before a block is created, because they fill the
 * list and the pointers used on the way.
 */
#include "world/levels/LevelBlocksFactoryBase.h"

#include <fmt/format.h>

#include "services/runtime/IAssetsProvider.h"
#include "services/saving/ISaveLoadService.h"
#include "world/levels/BuildingBlock.h"
#include "world/levels/LocationSettings.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr const char* BonusBlock = "Levels/Gold/push_bonus";
constexpr const char* BonusFinishBlock = "Levels/Gold/push_bonus_FinishBlock";

/// Both tables start at level 1.
constexpr std::array NinjaCohortBlocks{
    "Levels/Location_1/Loc_1_Level_Tutorial_1_ninja",
    "Levels/Location_1/Loc_1_Level_Tutorial_2_ninja",
    "Levels/Location_1/Loc_1_Level_Tutorial_3_fast_loc2",
    "Levels/Location_1/Loc_1_Level_4_ninja",
    "Levels/Location_1/Loc_1_Level_5",
    "Levels/Location_1/Loc_1_Level_Tutorial_4",
};
// The position gives the level, so an entry can't be dropped without shifting those after it:
// level 8 reads index 7, Loc_3_Level_3_stealth. LevelBlocksFactory serves level 7 from its fixed
// blocks before it looks here.
constexpr std::array ShortLoc2Blocks{
    "",
    "",
    "Levels/Location_1/Loc_1_Level_Tutorial_3_fast_loc2",
    "Levels/Location_3/Loc_3_Level_1_stealth",
    "Levels/Location_1/Loc_1_Level_5_fast_loc2",
    "Levels/Location_1/Loc_1_Level_Tutorial_4",
    "",
    "Levels/Location_3/Loc_3_Level_3_stealth",
    "Levels/Location_3/Loc_3_Level_4_stealth",
    "Levels/Location_3/Loc_3_Level_5_stealth",
};
constexpr int NinjaLevelInLocation = 2;

// A level outside the table, such as 0 or one past its end, gets an empty path instead of an
// out-of-range read.
std::string BlockOfLevel(std::span<const char* const> blocks, int levelNumber) {
    return levelNumber >= 1 && levelNumber <= std::ssize(blocks) ? blocks[static_cast<std::size_t>(levelNumber - 1)]
                                                                 : "";
}

} // namespace

void LevelBlocksFactoryBase::Describe(Host::Fields& fields) {
    fields.Required("pushBonusLocationSettings", _pushBonusLocationSettings);
}

// The subclass passes the field name and has to call this itself, as Describe does not. An empty
// list would make GetNextLocationSettings take a remainder by zero.
void LevelBlocksFactoryBase::DescribeLocations(Host::Fields& fields, std::string_view name) {
    fields.Required(name, _locations);
    if (_locations.empty()) {
        fields.Fail("there must be at least one location");
    }
}

void LevelBlocksFactoryBase::Construct(Host::Container& container, IAssetsProvider& assetsProvider,
                                       ISaveLoadService& saveLoadService) {
    _diContainer = &container;
    _assetsProvider = &assetsProvider;
    // Points into the persistent data instead of copying the number, so SavedLevel sees later
    // changes to it.
    _progressData = &saveLoadService.PersistentData().ProgressData;
}

BuildingBlock& LevelBlocksFactoryBase::CreateStartBlock(const Host::Vec3& position, const Host::Quat& rotation,
                                                        Host::Transform& parent, int levelNumber) {
    return CreateBlock(StartBlockPath(levelNumber), position, rotation, parent);
}

BuildingBlock& LevelBlocksFactoryBase::CreateFinishBlock(const Host::Vec3& position, const Host::Quat& rotation,
                                                         Host::Transform& parent, int levelNumber) {
    return CreateBlock(FinishBlockPath(levelNumber), position, rotation, parent);
}

BuildingBlock& LevelBlocksFactoryBase::CreateLevelBlock(const Host::Vec3& position, const Host::Quat& rotation,
                                                        Host::Transform& parent, int levelNumber) {
    return CreateBlock(LevelBlockPath(levelNumber), position, rotation, parent);
}

std::string LevelBlocksFactoryBase::StartBlockPath(int levelNumber) const {
    const LocationSettings& location = LocationOf(levelNumber);
    return location.StartEndBlocksPath() + location.StartBlockName();
}

std::string LevelBlocksFactoryBase::LevelBlockPath(int levelNumber) const {
    // The bonus check comes first: with level 5 saved and 15 levels per location,
    // LevelBlocksFactory yields the bonus block although the preview table has an entry for that
    // level.
    return IsBonusLevel() ? BonusBlock : OrdinaryBlockPath(levelNumber);
}

std::string LevelBlocksFactoryBase::FinishBlockPath(int levelNumber) const {
    const LocationSettings& location = LocationOf(levelNumber);
    return IsBonusLevel() ? BonusFinishBlock : location.StartEndBlocksPath() + location.EndBlockName();
}

const LocationSettings& LevelBlocksFactoryBase::GetNextLocationSettings(const LocationInfo& info) const {
    // Wraps round: after index 6 of seven locations comes index 0.
    return Location((info.LocationIndex() + 1) % static_cast<int>(_locations.size()));
}

std::string LevelBlocksFactoryBase::LevelPathForNinjaCohort(int levelNumber, const LocationInfo& info,
                                                            const LocationSettings& settings) {
    // Past the six levels of the table, the second level of a location has a ninja block of its
    // own: with 15 levels per location, level 17 does. Level 2 is second as well, but still comes
    // from the table.
    if (levelNumber > std::ssize(NinjaCohortBlocks) && info.LevelNumberInLocation() == NinjaLevelInLocation) {
        return settings.LocationPath() + settings.LevelsPrefix() + "2_ninja";
    }
    return BlockOfLevel(NinjaCohortBlocks, levelNumber);
}

std::string LevelBlocksFactoryBase::LevelPathForShortLoc2(int levelNumber) {
    return BlockOfLevel(ShortLoc2Blocks, levelNumber);
}

int LevelBlocksFactoryBase::SavedLevel() const {
    return _progressData->Level;
}

const LocationSettings& LevelBlocksFactoryBase::Location(int index) const {
    if (index < 0 || index >= std::ssize(_locations)) {
        throw Host::Fault(fmt::format("{} has no location at index {}", GetObject().Path(), index));
    }
    return *_locations[static_cast<std::size_t>(index)];
}

// Uses the plain index and not GetLocationSettings, so the preview override in LevelBlocksFactory
// does not change the start and finish blocks.
const LocationSettings& LevelBlocksFactoryBase::LocationOf(int levelNumber) const {
    return Location(GetLocationInfo(levelNumber).LocationIndex());
}

BuildingBlock& LevelBlocksFactoryBase::CreateBlock(const std::string& path, const Host::Vec3& position,
                                                   const Host::Quat& rotation, Host::Transform& parent) {
    const auto block = _assetsProvider->LoadTemplate<BuildingBlock>(path);
    // A missing block stops here, with its path in the message, before there is a null template to
    // instantiate.
    if (!block) {
        throw Host::FatalError(fmt::format("level {} needs the block {}, which does not exist", SavedLevel(), path));
    }
    return Host::Instantiate(
        block, {.position = position, .rotation = rotation, .parent = &parent.GetObject(), .services = _diContainer});
}

} // namespace Karvel::Scripts::Game::World
