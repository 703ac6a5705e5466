/*
 * Checks which block, look and kind of level a player gets at each level number, for two flows
 * with a factory each. ExpectLevels walks a table of expected rows and puts each level into the
 * progress record before it asks the factory. The shuffles are tested apart from the game, with
 * fixed seeds and number strings in place of block names.
 */
#include "support/GameTest.h"
#include "world/levels/LevelBlocksFactory.h"
#include "world/levels/LocationSettings.h"
#include "world/levels/NewLevelBlocksFactory.h"
#include "world/levels/SubtractiveRandom.h"

namespace Karvel::Scripts::Game::World {

namespace {

using LevelOrderTest = Testing::GameTest;

// One row of a table. The four numbers of info are, in order, the level's number in its location,
// the location's logic number, its index and how often it has been played.
struct Expected {
    int level;
    std::array<int, 4> info;
    const char* block;
    const char* looks;
    bool isBoss = false;
};

void ExpectLevels(const LevelBlocksFactoryBase& factory, Data::ProgressData& progress,
                  std::initializer_list<Expected> levels) {
    for (const Expected& expected : levels) {
        SCOPED_TRACE(expected.level);
        // IsBossLevel and IsBonusLevel take no level, so the record must hold the same number that
        // is passed to the other calls.
        progress.Level = expected.level;
        const LocationInfo info = factory.GetLocationInfo(expected.level);
        // The block's name decides what counts as a bonus level, so the rows need no flag for it.
        const bool isBonus = std::string_view(expected.block) == "push_bonus";
        EXPECT_THAT(expected.info, testing::ElementsAre(info.LevelNumberInLocation(), info.LocationLogicNumber(),
                                                        info.LocationIndex(), info.LocationPlayedCount()));
        EXPECT_THAT(factory.LevelBlockPath(expected.level), testing::EndsWith(std::string("/") + expected.block));
        EXPECT_EQ(factory.GetLocationSettings(info).Name(), expected.looks);
        EXPECT_EQ(factory.IsBossLevel(), expected.isBoss);
        EXPECT_EQ(factory.IsBonusLevel(), isBonus);
        // Works both ways: a bonus level must have the gold finish block and another level must
        // not.
        EXPECT_EQ(factory.FinishBlockPath(expected.level) == "Levels/Gold/push_bonus_FinishBlock", isBonus);
    }
}

std::vector<std::string> Numbers(int count) {
    std::vector<std::string> numbers;
    for (int number = 1; number <= count; ++number) {
        numbers.push_back(std::to_string(number));
    }
    return numbers;
}

TEST(ReshuffleTest, GivesTheOrderThatPlayersAlreadyKnow) {
    SubtractiveRandom random(1);
    // Values in braces are evaluated from left to right, so the three samples land in the order
    // they were drawn.
    EXPECT_THAT((std::array{random.Sample(), random.Sample(), random.Sample()}),
                testing::ElementsAre(534011718, 237820880, 1002897798));

    auto order = Numbers(15);
    // Pins the exact result for seed 4. A change in the generator or in the swapping shows up here
    // even if the result is still a valid shuffle.
    LevelBlocksFactory::ShuffleList(order, 4);
    EXPECT_THAT(order,
                testing::ElementsAre("14", "8", "6", "2", "5", "3", "11", "9", "1", "10", "4", "7", "13", "12", "15"));
}

TEST(ReshuffleTest, LeavesBonusAndBossSlotsInPlace) {
    for (int seed = 1; seed <= 50; ++seed) {
        auto live = Numbers(15);
        LevelBlocksFactory::ShuffleList(live, seed);
        // The strings are joined, not added: "5", "10" and "15" in their own slots give "51015".
        EXPECT_EQ(live[4] + live[9] + live[14], "51015");

        auto alternative = Numbers(8);
        NewLevelBlocksFactory::ShuffleList(alternative, seed, 3);
        // In this flow the fixed slots are the fourth and the eighth, again joined as text.
        EXPECT_EQ(alternative[3] + alternative[7], "48");
    }
}

TEST_F(LevelOrderTest, TheLiveFlowOpensWithHandPickedLevelsAndReshufflesRepeats) {
    Start();
    const auto& factory = Find<LevelBlocksFactory>();
    // Fifteen levels make a location: 15 is the last of the first and 16 the first of the second.
    // After 45 the three locations are used up, so 46 has logic number 4, index 0 and a played
    // count of 2. The look need not follow the index: level 3 has index 0 but looks like the
    // Office.
    ExpectLevels(factory, Record().ProgressData,
                 {
                     {1, {1, 1, 0, 1}, "Loc_1_Level_Tutorial_1", "Laboratory"},
                     {3, {3, 1, 0, 1}, "Loc_1_Level_Tutorial_3_fast_loc2", "Office"},
                     {5, {5, 1, 0, 1}, "push_bonus", "Office"},
                     {7, {7, 1, 0, 1}, "Loc_3_Level_Boss", "Office", true},
                     {10, {10, 1, 0, 1}, "Loc_3_Level_5_stealth", "Office"},
                     {11, {11, 1, 0, 1}, "Loc_1_Level_11_stealth", "Laboratory"},
                     {14, {14, 1, 0, 1}, "push_bonus", "Laboratory"},
                     {15, {15, 1, 0, 1}, "Loc_7_Level_Boss", "Laboratory", true},
                     {16, {1, 2, 1, 1}, "Loc_1_Level_Tutorial_2_ninja", "Office"},
                     {17, {2, 2, 1, 1}, "Loc_3_Level_2_stealth", "Office"},
                     {45, {15, 3, 2, 1}, "Loc_7_Level_15_stealth", "Vault"},
                     {46, {1, 4, 0, 2}, "Loc_1_Level_14_stealth", "Laboratory"},
                     {50, {5, 4, 0, 2}, "push_bonus", "Laboratory"},
                 });
    EXPECT_EQ(factory.StartBlockPath(4), "Levels/Location_1/StartBlock");
    // Addresses are compared, so after the third location the very settings object of the first
    // must come back.
    EXPECT_EQ(&factory.GetNextLocationSettings(factory.GetLocationInfo(45)), &factory.GetFirstLocationSettings());
}

TEST_F(LevelOrderTest, TheAlternativeFlowWalksEachLocationsOwnList) {
    Start({.flow = Flow::Alternative});
    // Level 2 comes before the lists, so its numbers are all 0. Level 3 opens the first location,
    // which ends with the boss at 7, its fifth. Level 19 is the sixth of the third location, and
    // 20 starts the first one again with a played count of 2.
    ExpectLevels(Find<NewLevelBlocksFactory>(), Record().ProgressData,
                 {
                     {2, {0, 0, 0, 0}, "Loc_1_Level_Tutorial_2", "Laboratory"},
                     {3, {1, 1, 0, 1}, "Loc_1_Level_Tutorial_3_fast_loc2", "Laboratory"},
                     {5, {3, 1, 0, 1}, "push_bonus", "Laboratory"},
                     {7, {5, 1, 0, 1}, "Loc_1_Level_Boss", "Laboratory", true},
                     {8, {1, 2, 1, 1}, "Loc_3_Level_1_stealth", "Office"},
                     {19, {6, 3, 2, 1}, "Loc_7_Level_Boss", "Vault", true},
                     {20, {1, 4, 0, 2}, "Loc_1_Level_Tutorial_3_fast_loc2", "Laboratory"},
                 });
}

} // namespace

} // namespace Karvel::Scripts::Game::World
