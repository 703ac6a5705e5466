#pragma once

#include "world/levels/plans/Drawing.h"
#include "world/levels/plans/FloorPlan.h"
#include "world/levels/plans/Footprint.h"

namespace Karvel::Scripts::Game::World {

/// The architecture of a floor plan: floor, walls, the fence round them, and the towers below.
class Shell {
public:
    Shell(const Drawing& drawing, const FloorPlanKit& kit, const NodeWriter& write);

    /// Children of the block's root.
    NodeEntries Build();

private:
    /// A layer of boxes: its heights, and how far it stands out from its areas.
    struct Course {
        float bottom;
        float top;
        float overhang = 0;
    };

    Area CellArea(Host::Int2 cell) const;
    /// The open cells, with a margin round them.
    Footprint Inside(float margin) const;
    Footprint WithoutFloor(Footprint footprint) const;
    Footprint InnerWalls() const;

    void AddWalls(const std::vector<Area>& innerWalls, const std::vector<Area>& outerWalls);
    void AddFloorTiles();
    void AddTrim();
    void AddSkyline();
    /// How far from the middle the floor reaches on one side, -1 or 1, about this row.
    float Reach(int row, int side) const;

    std::vector<Host::Node> Boxes(const std::vector<Area>& areas, const Course& course) const;
    Host::Node MeshPart(const std::string& mesh, const Host::Vec3& position, float yaw) const;
    void AddColliders(const std::string& layer, const std::vector<Area>& areas, const Course& course);
    void AddRenderer(const std::string& name, const std::string& material, std::vector<Host::Node> parts,
                     bool castsShadows);

    const Drawing& _drawing;
    const FloorPlanKit& _kit;
    const NodeWriter& _write;
    Area _bounds;
    Host::RandomGenerator _random;
    NodeEntries _children;
};

} // namespace Karvel::Scripts::Game::World
