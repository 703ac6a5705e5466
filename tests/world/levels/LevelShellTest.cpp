/*
 * Builds a level block between the start and finish blocks of its location, away from the played
 * level, and checks that the creature can neither be pushed out of it nor get stuck. SetUp
 * assembles the parts, switches off what could interfere and surveys the floor once into a grid of
 * cells. PushesIntoWalls reads that grid to choose where to push, and PushAndReturn drives the
 * creature there frame by frame, comparing its position with the same grid. The grid is not
 * refreshed afterwards, so the blocks must be complete and active before the survey.
 */
#include <filesystem>

#include <fmt/format.h>

#include "creature/body/Creature.h"
#include "creature/health/Health.h"
#include "host/physics/Physics.h"
#include "support/GameTest.h"
#include "world/bosses/BossEnemy.h"
#include "world/enemies/EnemySpawner.h"
#include "world/enemies/guards/PatrollingEnemySpawner.h"
#include "world/enemies/shooters/StaticShooterSpawner.h"
#include "world/finish/FinishDoor.h"
#include "world/levels/BuildingBlock.h"
#include "world/ninjas/Ninja.h"

namespace Karvel::Scripts::Game::World {

namespace {

using Host::Int2;
using Host::Vec2;
using Host::Vec3;

/// Every ordinary level block, by its resource path.
std::vector<std::string> LevelBlocks() {
    const std::filesystem::path resources = Testing::SourceFolder() / "content/resources";
    std::vector<std::string> blocks;
    for (const auto& file : std::filesystem::recursive_directory_iterator(resources / "Levels")) {
        const std::string path = file.path().lexically_relative(resources).replace_extension();
        // The extension is read from the file itself, because `path` has already lost its own. A
        // resource path is relative to the resources folder and has no extension.
        if (file.path().extension() == ".yaml" && path.find("_Level_") != std::string::npos) {
            blocks.push_back(path);
        }
    }
    // Directory iteration has no fixed order; sorting keeps the order of the test instances the
    // same from run to run.
    std::ranges::sort(blocks);
    return blocks;
}

/// Where the block is built: beside the level that is played, which the creature leaves for it, and still over the
/// floor that its controller walks on.
constexpr Vec3 Workshop{60, 0, 0};
/// The survey's grid, and how far out of the floor a climb may briefly carry the creature.
constexpr float Cell = 0.5f;
constexpr float ClimbAllowance = 1.5f;
/// Along each outer wall, one push in this many units, and one at every corner.
constexpr int CellsBetweenPushes = 6;

/// A level block between its location's start and finish, with nobody in it, and where its floor is.
class LevelShellTest : public Testing::GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Start();
        BeginPlay();
        RunFor(0.6f);
        Find<Player::Health>().ChangeState(false);
        // The height at which the creature stands in the played level. PushAndReturn sets it down
        // at this height again for each push.
        _height = Body().Position().y;

        const std::string& block = GetParam();
        // Keeps everything up to and including the last slash, so "Levels/A/A_Level_1" gives
        // "Levels/A/", and the start and finish come from the same folder as the block.
        const std::string location = block.substr(0, block.rfind('/') + 1);
        Host::Object& bench = Host::Object::Create("Bench");
        // The bench stays inactive while the parts are put together, so that the spawners, ninjas
        // and bosses in them can be switched off before it goes live.
        bench.SetActive(false);
        Vec3 joint = Workshop;
        for (const std::string& part : {location + "StartBlock", block, location + "FinishBlock"}) {
            const auto original = Host::Resources::LoadTemplate<BuildingBlock>(part);
            // Each part begins where the one before it ended: the start block stands at the
            // Workshop, the level block at the start's end point, and the finish at the level's.
            joint = Host::Instantiate(original, {.position = joint, .parent = &bench}).EndPointPosition();
        }
        Deactivate<EnemySpawner>(bench);
        Deactivate<PatrollingEnemySpawner>(bench);
        Deactivate<StaticShooterSpawner>(bench);
        Deactivate<Ninja>(bench);
        Deactivate<BossEnemy>(bench);
        bench.SetActive(true);
        RunFrames(1);

        _door = Host::Ref(bench.FindInChildren<FinishDoor>())->GetTransform().Position();
        // The grid begins 12 units to the left of the Workshop and 20 behind it. 48 cells of 0.5
        // make it 24 units wide, so x runs from 48 to 72. Its length follows the door: with the
        // door at z = 40 there are 60 / 0.5 + 1 = 121 rows, and the last one still contains the
        // door.
        _origin = Workshop + Vec3(-12, 0, -20);
        _size = {48, static_cast<int>((_door.z - _origin.z) / Cell) + 1};
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                // Filled row by row, x fastest; IsInside depends on this order for its index.
                _inside.push_back(IsOnFloor(CellCentre({x, y})));
            }
        }
    }

    template <class T>
    static void Deactivate(const Host::Object& root) {
        // Switches off the whole object that carries the component, not just the component.
        for (T* thing : root.FindAllInChildren<T>()) {
            thing->GetObject().SetActive(false);
        }
    }

    static Host::Transform& Body() { return Find<Player::Creature>().GetTransform(); }

    /// Floor is where there is ground and no fence.
    static bool IsOnFloor(const Vec3& point) {
        static const auto ground = Host::LayerMask::Of(Host::Layers::Named("Ground"));
        static const auto fence = Host::LayerMask::Of(Host::Layers::Named("Fence"));
        // The point's own height is dropped. The ray starts at height 1 and goes 2 down, so ground
        // between -1 and 1 counts as floor. The tiny sphere makes the fence query a test of a
        // single point.
        const Vec3 above = Host::WithY(point, 1);
        std::vector<Host::Collider*> fences;
        Host::Physics::OverlapSphere(above, 0.01f, fence, fences);
        return fences.empty() && Host::Physics::Raycast(above, Host::Down, 2, ground);
    }

    /// A climb may leave the creature pressed a little into a corner, but no further than its own size.
    static bool IsNearFloor(const Vec3& point) {
        constexpr float Reach = 0.6f;
        // Tries eight points on a circle of radius 0.6, 45 degrees apart; the point itself is
        // tried last, after the loop.
        for (int step = 0; step < 8; ++step) {
            const float angle = static_cast<float>(step) * Host::Pi / 4;
            if (IsOnFloor(point + Vec3(std::cos(angle), 0, std::sin(angle)) * Reach)) {
                return true;
            }
        }
        return IsOnFloor(point);
    }

    // The cell's y runs along the world's z. Cell 24 in x has its centre at 48 + 24.5 * 0.5 =
    // 60.25.
    Vec3 CellCentre(Int2 cell) const { return _origin + Vec3(cell.x + 0.5f, 0, cell.y + 0.5f) * Cell; }
    Int2 CellAt(const Vec3& point) const {
        // Rounds down instead of towards zero, so that a point just before the origin, at offset
        // -0.3, falls into cell -1 and not into cell 0.
        const Vec3 offset = (point - _origin) / Cell;
        return {static_cast<int>(std::floor(offset.x)), static_cast<int>(std::floor(offset.z))};
    }
    bool IsInside(Int2 cell) const {
        // The bounds come first because they guard the index; a cell beyond the grid counts as
        // outside.
        return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y &&
               _inside[static_cast<std::size_t>(cell.y * _size.x + cell.x)];
    }
    bool IsNearInside(const Vec3& point) const {
        // 1.5 / 0.5 gives 3 cells each way, so a square of 7 x 7 cells around the point is
        // searched. Height plays no part.
        const int reach = static_cast<int>(ClimbAllowance / Cell);
        const Int2 centre = CellAt(point);
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (IsInside(centre + Int2(dx, dy))) {
                    return true;
                }
            }
        }
        return false;
    }

    /// Cells of floor beside an outer wall, each with the way into that wall.
    std::vector<std::pair<Int2, Int2>> PushesIntoWalls() const {
        std::vector<std::pair<Int2, Int2>> pushes;
        // Stops 2 units short of the door, which the test pushes against separately.
        for (int y = 0; CellCentre({0, y}).z < _door.z - 2; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                if (!IsInside({x, y})) {
                    continue;
                }
                for (const Int2& way : {Int2(-1, 0), Int2(1, 0), Int2(0, -1), Int2(0, 1)}) {
                    // Swapping the components gives the direction along the wall: for a push along
                    // x it is one step in y. If the neighbour on either side is not floor, the
                    // cell is a corner and gets its push regardless of the spacing.
                    const Int2 along(way.y, way.x);
                    const bool isCorner = !IsInside(Int2(x, y) + along) || !IsInside(Int2(x, y) - along);
                    // Counts cells along the wall, so that pushes fall on cells 0, 6, 12 and so
                    // on, which are 3 units apart.
                    const int place = way.x != 0 ? y : x;
                    if (!IsInside(Int2(x, y) + way) && (isCorner || place % CellsBetweenPushes == 0)) {
                        pushes.emplace_back(Int2(x, y), way);
                    }
                }
            }
        }
        return pushes;
    }

    /// Where the creature fits, on the way from a place straight back into the level.
    static std::optional<Vec3> RoomBefore(const Vec3& place, const Vec3& way) {
        static const auto solids = Host::LayerMask::Of(Host::Layers::Named("Wall")) |
                                   Host::LayerMask::Of(Host::Layers::Named("Furniture")) |
                                   Host::LayerMask::Of(Host::Layers::Named("Prop"));
        std::vector<Host::Collider*> colliders;
        // Tries distances from 1.5 to 5 in steps of 0.5. `way` must have length 1 for these to be
        // real distances. The sphere is centred above the floor point, so that the floor is not
        // what it is asked about. With no room at any distance the result is empty, and
        // PushAndReturn skips that push.
        for (float distance = 1.5f; distance <= 5; distance += Cell) {
            const Vec3 point = place - way * distance;
            Host::Physics::OverlapSphere(point + Host::Up, 0.8f, solids, colliders);
            if (colliders.empty() && IsOnFloor(point)) {
                return point;
            }
            // What was found at this distance must not count against the next one.
            colliders.clear();
        }
        return std::nullopt;
    }

    /// From a little way in, the creature pushes towards a place for a while, and then walks back.
    void PushAndReturn(const Vec3& place, const Vec2& way, float seconds) {
        const std::optional<Vec3> from = RoomBefore(place, Vec3(way.x, 0, way.y));
        if (!from) {
            return;
        }
        SCOPED_TRACE(
            fmt::format("pushing from ({}, {}) towards ({}, {})", from->x - Workshop.x, from->z, way.x, way.y));
        // The previous push ends with the creature still being steered back, so that steering is
        // released and given two frames to end before the creature is moved.
        Lift();
        RunFrames(2);
        Body().SetPosition(Host::WithY(*from, _height));
        RunFrames(1);
        Steer(way);
        // Rounded, so that a quotient just below a whole number does not lose a frame. The
        // position is checked after each frame, which also catches a creature that slips out and
        // comes back. A failed ASSERT leaves only this method, and the test goes on with the next
        // push.
        for (int frame = 0; frame < Host::RoundToInt(seconds / Host::Time::StepLength); ++frame) {
            RunFrames(1);
            const Vec3 at = Body().Position();
            ASSERT_LT(at.z, _door.z) << "past the door";
            ASSERT_TRUE(IsNearInside(at)) << "out of the level at (" << at.x - Workshop.x << ", " << at.z << ")";
        }
        const Vec3 pushed = Body().Position();
        Steer(-way);
        RunFor(1);
        const Vec3 back = Body().Position();
        // Stricter than during the push: after walking back, floor must lie within 0.6 units, not
        // within the climb's allowance.
        EXPECT_TRUE(IsNearFloor(back)) << "left outside at (" << back.x - Workshop.x << ", " << back.z << ")";
        // Measured without height, so that dropping down from a climb does not pass for walking
        // away.
        EXPECT_GT(Host::Distance(Host::Flat(back), Host::Flat(pushed)), 1) << "stuck";
    }

    float _height = 0;
    Vec3 _door;
    // The corner of the grid with the lowest x and z, from which cells are counted.
    Vec3 _origin;
    Int2 _size;
    std::vector<bool> _inside;
};

TEST_P(LevelShellTest, PushingAndClimbingIntoItsWallsAndDoorNeverTakesTheCreatureOutOrLeavesItStuck) {
    const auto pushes = PushesIntoWalls();
    // Without a minimum, a survey that found no floor would give no pushes and the test would pass
    // without checking a wall.
    ASSERT_GT(pushes.size(), 20u);
    for (const auto& [cell, way] : pushes) {
        PushAndReturn(CellCentre(cell), Vec2(way), 2.5f);
    }
    // Straight at the door and at a slant to both sides. Normalising turns (0.6, 1) into about
    // (0.51, 0.86), which keeps the distances in RoomBefore true. The straight push starts at
    // least 1.5 + 1.5 = 3 units from the door.
    for (const Vec2& way : {Vec2(0, 1), Vec2(-0.6f, 1), Vec2(0.6f, 1)}) {
        PushAndReturn(_door + Host::Back * 1.5f, Host::Normalized(way), 2.5f);
    }
}

// Names each instance by what follows the last slash, since a slash is not allowed in a gtest
// parameter name.
INSTANTIATE_TEST_SUITE_P(, LevelShellTest, testing::ValuesIn(LevelBlocks()),
                         [](const auto& test) { return test.param.substr(test.param.rfind('/') + 1); });

} // namespace

} // namespace Karvel::Scripts::Game::World
