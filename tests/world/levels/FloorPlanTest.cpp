/*
 * Builds level blocks from plans drawn as text and checks the walls, places and error messages
 * that result. Build wraps the rows in YAML and spawns them; the tests then look up the made
 * objects by name. A character is 1 wide and a row 2 deep, with the middle of the plan at x 0 and
 * the last row nearest the start, at z 0.
 */
#include "host/physics/Collider.h"
#include "support/ContentTest.h"
#include "support/GameTest.h"
#include "world/levels/BuildingBlock.h"

namespace Karvel::Scripts::Game::World {

namespace {

using Host::Vec3;
using Testing::IsNear;

class FloorPlanTest : public Testing::GameTest {
protected:
    /// The first row is line 4 of the text.
    static Host::Object& Build(std::initializer_list<const char*> rows, const std::string& things = "{}") {
        std::string yaml = "floorPlan:\n  kit: Levels/Location_1/Kit\n  plan: |\n";
        for (const char* row : rows) {
            // The four spaces keep the row inside the YAML text block; the things follow after the
            // last row.
            yaml += std::string("    ") + row + "\n";
        }
        return Spawn(yaml + "  things: " + things);
    }

    static std::vector<Host::BoxCollider*> Boxes(Host::Object& block, const char* name) {
        return block.FindObject(name)->FindAllInChildren<Host::BoxCollider>();
    }
};

TEST_F(FloorPlanTest, MergesWallsAndFencesEverythingOutsideThickly) {
    Host::Object& block = Build({
        "###..........###",
        "#..............#   a remark",
        "#%%%%%.........#",
        "###..........###",
    });
    // Four rows of 2 put the end at z 8.
    EXPECT_THAT(block.Find<BuildingBlock>()->EndPointPosition(), IsNear(Vec3(0, 0, 8), 0.001));

    const auto walls = Boxes(block, "WallColliders");
    float wallArea = 0;
    for (const auto* wall : walls) {
        wallArea += wall->Size().x * wall->Size().z;
    }
    EXPECT_EQ(walls.size(), 2u);
    // The five % cells give 5 by 1. The two that have # in the row below reach half a unit further
    // to meet it, which adds 2 * 0.5 and makes 6.
    EXPECT_EQ(wallArea, 5 + 2 * 0.5f) << "one unit thick, and joined to the outer wall where it has one in front";

    for (const auto* fence : Boxes(block, "FenceColliders")) {
        EXPECT_GE(fence->Size().x, 6);
        // The inner edge of each fence lies at least 5 from the middle, so none reaches into the
        // middle ten.
        EXPECT_GE(std::abs(fence->Center().x) - fence->Size().x / 2, 5);
    }
}

TEST_F(FloorPlanTest, LettersBecomePlacesWhicheverWayTheirThingFaces) {
    // The thing at a faces right, towards b. The c and d corners must still give a zone measured
    // along the plan and not along the thing.
    Host::Object& block = Build({"#..c......d#", "#a....b....#"}, "{a: {path: b, zone: c d}}");
    const Host::Transform& thing = block.FindObject("Thing_1_0")->GetTransform();
    const Host::Transform& zone = block.FindObject("Zone")->GetTransform();

    // Column 1 spans x -5 to -4 and the last row z 0 to 2, so the centre of the cell is (-4.5, 1).
    EXPECT_THAT(thing.Position(), IsNear(Vec3(-4.5f, 0, 1), 0.001));
    EXPECT_THAT(thing.Forward(), IsNear(Host::Right, 0.001));
    EXPECT_THAT(block.FindObject("Path/P1")->GetTransform().Position(), IsNear(Vec3(0.5f, 0, 1), 0.001));
    // The zone is a unit square stretched over its cells: c begins at x -3, d ends at x 5, and
    // their row spans z 2 to 4.
    EXPECT_THAT(zone.TransformPoint({-0.5f, 0, -0.5f}), IsNear(Vec3(-3, 0, 2), 0.001));
    EXPECT_THAT(zone.TransformPoint({0.5f, 0, 0.5f}), IsNear(Vec3(5, 0, 4), 0.001));
}

TEST_F(FloorPlanTest, MistakesAreNamedWithTheirLine) {
    const std::array<std::array<const char*, 3>, 6> cases{{
        {"#.........#", "{}", ":5: .*11 wide"},
        {"#...........", "{}", ":5: .*ends with #"},
        {"#...@......#", "{}", ":5: .*'@' is not in the legend"},
        {"#TTT.......#", "{}", ":5: .*draw it as TT"},
        {"#..........#", "{a: {}}", ":7: .*'a' is not drawn"},
        {"#a..b...b..#", "{a: {path: b}}", ":7: .*'b' must be drawn once"},
    }};
    for (const auto& mistake : cases) {
        EXPECT_THAT(Testing::FatalErrorOf([&] {
                        Build({"#..........#", mistake[0], "#..........#"}, mistake[1]);
                    }),
                    testing::ContainsRegex(mistake[2]));
    }
    // Here the second character is a wall, which narrows the middle ten columns.
    EXPECT_THAT(Testing::FatalErrorOf([] {
                    Build({"#..........#", "##.........#"});
                }),
                testing::ContainsRegex(":5: .*middle 10"));
}

} // namespace

} // namespace Karvel::Scripts::Game::World
