/*
 * Turns a drawing of cells into the scene nodes of a block's architecture. Cells become
 * footprints, footprints become rectangles, and AddColliders and AddRenderer turn those into nodes
 * gathered in _children. Open cells give the floor, the ring round them gives the outer walls, and
 * the bounds without the open cells give the fence. Trim and skyline draw from one seeded
 * generator, so the order of their steps decides what a block looks like. Build moves the gathered
 * children out, so a shell is built once.
 */
#include "world/levels/plans/Shell.h"

#include <fmt/format.h>

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float WallHeight = 2.6f;
constexpr float WallThickness = 1;
constexpr float CapThickness = 0.3f;
constexpr float CapOverhang = 0.07f;
constexpr float StripeBottom = 0.75f;
constexpr float StripeTop = 1.05f;
// Less than CapOverhang, so the caps stand out further than the stripe. Without any overhang the
// stripe's faces would lie in the wall's own faces and flicker.
constexpr float StripeOverhang = 0.03f;
constexpr float FloorThickness = 1;
constexpr float FoundationDepth = 40;

/// A climbing creature moves without collision, and may end up well inside the fence. It has to be so thick that the
/// shortest way out is always the way back.
constexpr float FenceThickness = 6;
constexpr float FenceHeight = 30;

constexpr int FloorTileColumns = 2;
constexpr int RowsPerTrim = 3;

// Half of this is both the first tower's row and the reach of its look at the floor: with 4,
// towers stand at rows 2, 6, 10 and so on, and each minds the floor 2 rows either way.
constexpr int RowsPerTower = 4;
/// Each rank of towers: how far it stands from the floor's edge, and the range of its roofs' heights.
struct TowerRank {
    float distance;
    float lowest;
    float highest;
};
// The floor's top is at height 0, so these roofs all stay below it.
constexpr std::array TowerRanks{TowerRank{4.6f, -11, -3}, TowerRank{11.5f, -15, -2}};
constexpr float TowerScatter = 0.7f;
constexpr float QuarterTurn = 90;

// The list must not be empty: callers check that first. The index relies on Range leaving out its
// upper end.
const std::string& Pick(const std::vector<std::string>& list, Host::RandomGenerator& random) {
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

} // namespace

// Keeps references to all three arguments, which must outlive the shell. The bounds are widened to
// the left and right but not at the first and last rows, so the fence gains no strip across the
// block's ends.
Shell::Shell(const Drawing& drawing, const FloorPlanKit& kit, const NodeWriter& write)
    : _drawing(drawing),
      _kit(kit),
      _write(write),
      _bounds{drawing.Corner({0, 0}) + Host::Left * FenceThickness,
              drawing.Corner({drawing.Columns(), drawing.Rows()}) + Host::Right * FenceThickness},
      _random(drawing.Seed()) {}

NodeEntries Shell::Build() {
    if (_kit.shell) {
        // Grown by a wall's thickness, so that the floor also runs on under the outer walls.
        const Footprint building = Inside(WallThickness);
        const std::vector<Area> floors = building.Tiles();
        // Puts the floor's top at height 0, from which all other heights are measured. The
        // foundation begins at -1, where the slab ends.
        const Course slab{-FloorThickness, 0};
        AddColliders("Ground", floors, slab);
        AddRenderer("Floor", "Materials/Corridor", Boxes(floors, slab), false);
        AddRenderer("Foundation", "Materials/Buildings", Boxes(floors, {-FoundationDepth, -FloorThickness}), false);
        // The grown building less its open cells leaves a ring as thick as a wall. WithoutFloor
        // works on a copy, so the building itself stays whole.
        AddWalls(InnerWalls().Tiles(), WithoutFloor(building).Tiles());

        Footprint everywhere(_bounds);
        everywhere.Add(_bounds);
        AddColliders("Fence", WithoutFloor(everywhere).Slabs(), {-FenceThickness, FenceHeight});
        AddFloorTiles();
        AddTrim();
    }
    // Stands outside the condition: a kit without a shell still gets its towers.
    AddSkyline();
    return std::move(_children);
}

Area Shell::CellArea(Host::Int2 cell) const {
    return {_drawing.Corner(cell), _drawing.Corner(cell + 1)};
}

// Everything but Outside counts as open here, wall cells included, so the floor runs on beneath
// the inner walls.
Footprint Shell::Inside(float margin) const {
    Footprint inside(_bounds);
    for (int row = 0; row < _drawing.Rows(); ++row) {
        for (int column = 0; column < _drawing.Columns(); ++column) {
            if (_drawing.At({column, row}) != Drawing::Outside) {
                inside.Add(CellArea({column, row}).Grown(margin));
            }
        }
    }
    return inside;
}

Footprint Shell::WithoutFloor(Footprint footprint) const {
    for (const Area& floor : Inside(0).Tiles()) {
        footprint.Remove(floor);
    }
    return footprint;
}

Footprint Shell::InnerWalls() const {
    // A wall runs through the middle of its row, and reaches out to a wall in the row before or behind.
    const auto gapTo = [this](Host::Int2 neighbour) {
        // The neighbour may lie off the drawing, one row before the first or after the last.
        const char character = _drawing.At(neighbour);
        const bool isJoined = character == Drawing::Wall || character == Drawing::Outside;
        // The gap is what a wall leaves free on one side of its row. Were a cell 3 deep, it would
        // be (3 - 1) / 2 = 1, and a wall with no neighbours would fill the middle third.
        return isJoined ? 0 : (Drawing::CellSize.z - WallThickness) / 2;
    };
    Footprint walls(_bounds);
    for (const Host::Int2& cell : _drawing.Find(Drawing::Wall)) {
        Area area = CellArea(cell);
        area.min.z += gapTo({cell.x, cell.y - 1});
        area.max.z -= gapTo({cell.x, cell.y + 1});
        walls.Add(area);
    }
    return walls;
}

void Shell::AddWalls(const std::vector<Area>& innerWalls, const std::vector<Area>& outerWalls) {
    AddColliders("Wall", innerWalls, {0, WallHeight});
    AddColliders("OuterWall", outerWalls, {0, WallHeight});

    std::vector<Area> walls = innerWalls;
    walls.insert(walls.end(), outerWalls.begin(), outerWalls.end());
    // The body stops at 2.3 and the cap fills the rest up to 2.6, so the two meet without
    // overlapping.
    const float capBottom = WallHeight - CapThickness;
    AddRenderer("Walls", "Materials/Wall", Boxes(walls, {0, capBottom}), true);
    AddRenderer("WallTops", "Materials/WallTop", Boxes(walls, {capBottom, WallHeight, CapOverhang}), true);
    AddRenderer("WallStripes", "Materials/WallMiddle", Boxes(walls, {StripeBottom, StripeTop, StripeOverhang}), false);
}

void Shell::AddFloorTiles() {
    if (_kit.floorTile.empty()) {
        return;
    }
    std::vector<Host::Node> tiles;
    for (int row = 0; row < _drawing.Rows(); ++row) {
        // Counted from the middle, so that the pattern runs on from block to block.
        for (int column = _drawing.Columns() / 2 % FloorTileColumns; column <= _drawing.Columns();
             column += FloorTileColumns) {
            // A tile spans the two columns before this one, and is laid if either is open. It is
            // placed by the corner between them.
            if (_drawing.At({column - 1, row}) != Drawing::Outside ||
                _drawing.At({column - 2, row}) != Drawing::Outside) {
                tiles.push_back(MeshPart(_kit.floorTile, _drawing.Corner({column - 1, row}) + Host::Forward, 0));
            }
        }
    }
    AddRenderer("FloorTiles", "Materials/Corridor", std::move(tiles), false);
}

void Shell::AddTrim() {
    if (_kit.trim.empty()) {
        return;
    }
    std::vector<Host::Node> parts;
    for (const Host::Int2& cell : _drawing.Find(Drawing::Bare)) {
        for (const int side : {-1, 1}) {
            // The two sides are staggered.
            if (_drawing.At({cell.x + side, cell.y}) == Drawing::Outside && (cell.y + side + 1) % RowsPerTrim == 0) {
                // Half a cell from the centre is the edge shared with the outside cell. The yaw is
                // 90 on side -1 and -90 on side 1, so the two sides face opposite ways.
                const Host::Vec3 foot = _drawing.Center(cell) + Host::Vec3(side, 0, 0) * Drawing::CellSize / 2.0f;
                parts.push_back(MeshPart(Pick(_kit.trim, _random), foot, static_cast<float>(-side) * QuarterTurn));
            }
        }
    }
    AddRenderer("Trim", "none", std::move(parts), false);
}

void Shell::AddSkyline() {
    if (_kit.skyline.empty()) {
        return;
    }
    std::vector<Host::Node> towers;
    for (int row = RowsPerTower / 2; row < _drawing.Rows(); row += RowsPerTower) {
        for (const int side : {-1, 1}) {
            for (const TowerRank& rank : TowerRanks) {
                // Scatter, height, turn and mesh are drawn in this order for each tower. Another
                // order, or one more draw, would change all towers after it.
                Host::Vec3 roof = Host::OnGround(_random.InsideUnitCircle() * TowerScatter);
                // With a reach of 4, the two ranks stand 8.6 and 15.5 from the middle, before the
                // scatter.
                roof += Host::Vec3(static_cast<float>(side) * (Reach(row, side) + rank.distance),
                                   _random.Range(rank.lowest, rank.highest), _drawing.Corner({0, row}).z);
                const float yaw = static_cast<float>(_random.Range(0, 4)) * QuarterTurn;
                towers.push_back(MeshPart(Pick(_kit.skyline, _random), roof, yaw));
            }
        }
    }
    AddRenderer("Skyline", "Materials/Buildings", std::move(towers), false);
}

float Shell::Reach(int row, int side) const {
    // Half a corridor is the least it returns, even where no cell near the row is open.
    float reach = Drawing::CorridorWidth / 2.0f;
    for (int near = row - RowsPerTower / 2; near <= row + RowsPerTower / 2; ++near) {
        for (int column = 0; column < _drawing.Columns(); ++column) {
            if (_drawing.At({column, near}) != Drawing::Outside) {
                // Multiplying by the side makes distances on that side positive: at side -1, a
                // cell centred at -5 and 2 wide reaches 5 + 1 = 6. Cells across the middle come
                // out too small to count.
                reach = std::max(
                    reach, static_cast<float>(side) * _drawing.Center({column, near}).x + Drawing::CellSize.x / 2);
            }
        }
    }
    return reach;
}

std::vector<Host::Node> Shell::Boxes(const std::vector<Area>& areas, const Course& course) const {
    std::vector<Host::Node> boxes;
    boxes.reserve(areas.size());
    for (const Area& area : areas) {
        // A box is given by its size and centre. The slab from -1 to 0 gets height 1 and centre
        // -0.5. The overhang widens the box but leaves its height and centre alone.
        boxes.push_back(_write.Map({
            {"box", _write.Vector(Host::WithY(area.Grown(course.overhang).Size(), course.top - course.bottom))},
            {"position", _write.Vector(Host::WithY(area.Center(), (course.top + course.bottom) / 2))},
        }));
    }
    return boxes;
}

Host::Node Shell::MeshPart(const std::string& mesh, const Host::Vec3& position, float yaw) const {
    return _write.Map(
        {{"mesh", _write.Text(mesh)}, {"position", _write.Vector(position)}, {"rotation", _write.Vector({0, yaw, 0})}});
}

void Shell::AddColliders(const std::string& layer, const std::vector<Area>& areas, const Course& course) {
    NodeEntries object{{"layer", _write.Text(layer)}};
    for (const Host::Node& box : Boxes(areas, course)) {
        // The layer entry comes first, so numbering starts at 1 and every collider gets a key of
        // its own.
        object.push_back({fmt::format("BoxCollider#{}", object.size()),
                          _write.Map({{"size", *box.Find("box")}, {"center", *box.Find("position")}})});
    }
    _children.push_back({layer + "Colliders", _write.Map(std::move(object))});
}

void Shell::AddRenderer(const std::string& name, const std::string& material, std::vector<Host::Node> parts,
                        bool castsShadows) {
    // No node at all is written for a renderer without parts.
    if (parts.empty()) {
        return;
    }
    const Host::Node renderer = _write.Map({
        {"mesh", _write.Entry("parts", _write.List(std::move(parts)))},
        {"material", _write.Text(material)},
        {"castShadows", _write.Text(castsShadows ? "true" : "false")},
        {"static", _write.Text("true")},
    });
    _children.push_back({name, _write.Entry("MeshRenderer", renderer)});
}

} // namespace Karvel::Scripts::Game::World
