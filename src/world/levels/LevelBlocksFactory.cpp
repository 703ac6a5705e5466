/*
 * Picks the level block for a level number and says where that level sits among equally long
 * locations. A path is looked for in a set order: the fixed blocks, then the preview table of the
 * base class, then a name put together from the location's settings and a numbered suffix. The
 * base class asks IsBonusLevel first, so a bonus level does not reach this search through
 * LevelBlockPath.
 */
#include "world/levels/LevelBlocksFactory.h"

#include "world/levels/LocationSettings.h"
#include "world/levels/SubtractiveRandom.h"

namespace Karvel::Scripts::Game::World {

namespace {

struct FixedBlock {
    int level;
    const char* path;
    bool isBoss;
};

constexpr std::array FixedBlocks{
    FixedBlock{7, "Levels/Location_3/Loc_3_Level_Boss", true},
    FixedBlock{15, "Levels/Location_7/Loc_7_Level_Boss", true},
    FixedBlock{16, "Levels/Location_1/Loc_1_Level_Tutorial_2_ninja", false},
};

/// These levels give an early taste of the second location.
constexpr int FirstPreviewLevel = 3;
constexpr int LastPreviewLevel = 10;
constexpr int PreviewLocation = 1;

constexpr int BonusLevelInLocation = 5;
constexpr int ExtraBonusLevel = 14;

// Null for a level without a fixed block.
const FixedBlock* FixedBlockOf(int level) {
    const auto block = std::ranges::find(FixedBlocks, level, &FixedBlock::level);
    return block != FixedBlocks.end() ? &*block : nullptr;
}

bool IsPreviewLevel(int level) {
    return level >= FirstPreviewLevel && level <= LastPreviewLevel;
}

// Moves a bonus slot to the index before it: 4 becomes 3 and 9 becomes 8, while 5 stays 5.
// ShuffleList sends both ends of a swap through it, which keeps those slots untouched.
int SkipBonusSlot(int index) {
    return (index + 1) % BonusLevelInLocation == 0 ? index - 1 : index;
}

} // namespace

void LevelBlocksFactory::Describe(Host::Fields& fields) {
    LevelBlocksFactoryBase::Describe(fields);
    DescribeLocations(fields, "controlStoryLocations");
    fields.Optional("levelsPerLocation", _levelsPerLocation);
    fields.Optional("tutorialLevelsSuffix", _tutorialLevelsSuffix);
    // LocationInfo divides by this count, so zero must not get through.
    if (_levelsPerLocation < 1) {
        fields.Fail("a location must have at least one level");
    }
}

LocationInfo LevelBlocksFactory::GetLocationInfo(int levelNumber) const {
    return {levelNumber, static_cast<int>(Locations().size()), _levelsPerLocation};
}

const LocationSettings& LevelBlocksFactory::GetLocationSettings(const LocationInfo& info) const {
    // During the preview levels info is ignored and index 1 is used, so the list needs two
    // locations.
    return Location(IsPreviewLevel(SavedLevel()) ? PreviewLocation : info.LocationIndex());
}

bool LevelBlocksFactory::IsBonusLevel() const {
    const int level = SavedLevel();
    // The boss level wins: with five levels per location, level 15 would be fifth in its location
    // and still no bonus level.
    return !IsBossLevel() &&
           (level == ExtraBonusLevel || GetLocationInfo(level).LevelNumberInLocation() == BonusLevelInLocation);
}

bool LevelBlocksFactory::IsBossLevel() const {
    const FixedBlock* block = FixedBlockOf(SavedLevel());
    return block && block->isBoss;
}

void LevelBlocksFactory::ShuffleList(std::vector<std::string>& list, int seed) {
    SubtractiveRandom random(seed);
    for (int i = static_cast<int>(list.size()); i > 1;) {
        // Before this line i is the number of entries still open, after it the index to fill. From
        // 15 it goes to 13, as 14 is a bonus slot.
        i = SkipBonusSlot(i - 1);
        std::iter_swap(list.begin() + SkipBonusSlot(random.Next(i + 1)), list.begin() + i);
    }
}

std::string LevelBlocksFactory::OrdinaryBlockPath(int levelNumber) const {
    if (const FixedBlock* block = FixedBlockOf(SavedLevel())) {
        return block->path;
    }
    if (IsPreviewLevel(levelNumber)) {
        return LevelPathForShortLoc2(levelNumber);
    }
    const LocationSettings& location = LocationOf(levelNumber);
    return location.LocationPath() + location.LevelsPrefix() + LevelSuffix(GetLocationInfo(levelNumber));
}

std::string LevelBlocksFactory::LevelSuffix(const LocationInfo& info) const {
    // Level number 0 would wrap to a huge index here, and at() below then throws instead of
    // reading outside the list.
    const auto index = static_cast<std::size_t>(info.LevelNumberInLocation() - 1);
    if (info.LocationLogicNumber() == 1 && index < _tutorialLevelsSuffix.size()) {
        return _tutorialLevelsSuffix[index];
    }
    std::vector<std::string> order;
    for (int number = 1; number <= _levelsPerLocation; ++number) {
        order.push_back(std::to_string(number));
    }
    if (info.LocationPlayedCount() > 1) {
        // Seeding with the running number of the location lets a retry repeat the order, while the
        // next visit gets a different seed.
        ShuffleList(order, info.LocationLogicNumber());
    }
    return order.at(index) + "_stealth";
}

} // namespace Karvel::Scripts::Game::World
