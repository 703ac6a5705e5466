/*
 * Pins down the exact results of the shared helpers: number formatting, shuffling, navigation
 * points, the ordered dictionary and the choice of quality level. Random helpers are called
 * repeatedly, and the others are checked against fixed cases.
 */
#include "core/CustomExtensions.h"
#include "core/SerializableDictionary.h"
#include "core/quality/QualityManager.h"
#include "host/navigation/NavMesh.h"
#include "host/navigation/NavMeshSurface.h"
#include "host/render/Graphics.h"
#include "support/GameTest.h"

namespace {

using namespace Karvel::Scripts;
using namespace testing;

using Helpers = Testing::GameTest;

TEST_F(Helpers, CurrencyTextsAreCutOffAndSuffixed) {
    // Digits are cut, not rounded: 1999 gives 1.9k, and 1050 gives 1k because a zero decimal is
    // dropped. Negative amounts get no suffix. Letter pairs start with aa at 1e15, and the last
    // case lies close to the largest float.
    const std::pair<float, std::string> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1k"},
        {1050, "1k"},
        {1999, "1.9k"},
        {999999, "999.9k"},
        {1500000, "1.5M"},
        {12.5f, "12.5"},
        {-5000, "-5000"},
        {2.55e15f, "2.5aa"},
        {3.4028e38f, "340.2ah"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(CustomExtensions::CurrencyPrettyString(amount), text);
    }
    EXPECT_EQ(CustomExtensions::CurrencyPrettyString(1234), "1.2k");
}

TEST_F(Helpers, PrettyIntegersRoundToEvenThenDropDigits) {
    // Rounding comes first: 99.5 becomes 100, and 150.5 becomes 150 and then 100. Below 100 the
    // last digit is cleared, as in 57 to 50, but a single digit stays. Negative values are not
    // shortened.
    const std::pair<float, int> cases[] = {{2.5f, 2},     {10, 10},        {57, 50},      {99.5f, 100},
                                           {150.5f, 100}, {1234.4f, 1200}, {-1234, -1234}};
    for (const auto& [value, pretty] : cases) {
        EXPECT_EQ(CustomExtensions::ConvertToPrettyInt(value), pretty) << value;
    }
}

TEST_F(Helpers, ShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // Three items have six orders. With an even shuffle, the chance that 200 draws miss a given
    // one is (5/6)^200, about 1e-16.
    for (int i = 0; i < 200; ++i) {
        std::vector list{1, 2, 3};
        CustomExtensions::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_THAT(orders, AllOf(SizeIs(6), Each(UnorderedElementsAre(1, 2, 3))));
}

TEST_F(Helpers, ARandomNavigationPointKeepsToTheAreasOfItsMask) {
    Spawn("{layer: Ground, position: [0, -0.5, 0], BoxCollider: {size: [12, 1, 12]}}");
    Spawn("NavMeshSurface: {ground: [Ground]}").Find<Host::NavMeshSurface>()->BuildNavMesh();
    const Host::Vec3 center(0, 1, 0);
    for (int draw = 0; draw < 20; ++draw) {
        // The ground's top lies at height 0 and the centre at 1, so a different height shows that
        // a point on the mesh was found. Without the walkable area there is none, and the centre
        // itself comes back.
        EXPECT_NE(CustomExtensions::RandomNavPointInRadius(center, 3, Host::Navigation::AllAreas).y, center.y);
        EXPECT_EQ(CustomExtensions::RandomNavPointInRadius(center, 3, ~(1 << Host::Navigation::WalkableArea)), center);
    }
}

TEST_F(Helpers, ADictionaryKeepsItsOrderAndTheFirstOfARepeatedKey) {
    using Table = SerializableDictionary<std::string, int>;
    Table table({{"a", 1}, {"b", 2}, {"a", 3}, {"c", 4}});
    EXPECT_TRUE(table.KeyCollision());
    EXPECT_EQ(table["a"], 1);
    EXPECT_EQ(table.Count(), 3);
    EXPECT_FALSE(table.IsReadOnly());

    // Removing a pair needs the value to match too, and the live value of "a" is 1, not 3.
    EXPECT_FALSE(table.Remove(Table::KeyValuePair{"a", 3}));
    EXPECT_TRUE(table.Remove("a"));
    EXPECT_FALSE(table.ContainsKey("a")) << "the repeated pair is still passed by";
    table.Set("b", 5);
    table.Add("d", 6);
    table.Set("a", 7);
    // Setting "b" keeps its place, while "a", set again after its removal, goes to the end.
    EXPECT_THAT(table.Keys(), ElementsAre("b", "c", "d", "a"));
    EXPECT_THAT(table.Values(), ElementsAre(5, 4, 6, 7));
    using Pair = Table::KeyValuePair;
    // The repeated pair stays in the stored list although lookups and the key list pass it by.
    EXPECT_THAT(table.StoredList(), ElementsAre(Pair{"b", 5}, Pair{"a", 3}, Pair{"c", 4}, Pair{"d", 6}, Pair{"a", 7}));
    EXPECT_TRUE(table.Remove("a"));

    EXPECT_THROW(table.Add("d", 7), Host::Fault);
    EXPECT_THROW(table["a"], Host::Fault);
    std::array<Table::KeyValuePair, 4> copy;
    // Three entries are left, so a start at 2 in an array of four lacks room, while a start at 1
    // just fits and puts "d" last.
    EXPECT_THROW(table.CopyTo(copy, 2), Host::Fault);
    table.CopyTo(copy, 1);
    EXPECT_EQ(copy[3].Key, "d");
}

TEST_F(Helpers, OnlyAndroidTakesTheRichestTierThatItsMemoryExceeds) {
    using GameCore::Scripts::Quality_System::QualityManager;
    using enum Host::Device::Platform;
    // Each case holds the platform, the memory in megabytes, and the expected quality level and
    // frame rate.
    const std::tuple<Host::Device::Platform, int, int, int> cases[] = {
        {Android, 8000, 2, 60}, {Android, 5000, 1, 60}, {Android, 1000, 0, 30}, {Desktop, 8000, 0, 60}};
    for (const auto& [platform, megabytes, quality, frameRate] : cases) {
        // Turned on before each case, so that the 0 found afterwards must come from the call.
        Host::Graphics::SetVSyncCount(1);
        QualityManager::Initialize(platform, megabytes);
        EXPECT_EQ(Host::Graphics::QualityLevel(), quality) << megabytes;
        EXPECT_EQ(Host::Graphics::TargetFrameRate(), frameRate) << megabytes;
        EXPECT_EQ(Host::Graphics::VSyncCount(), 0) << megabytes;
    }
}

} // namespace
