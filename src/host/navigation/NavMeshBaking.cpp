/*
 * Turns static colliders into one Detour tile, by way of a Recast heightfield. Shapes are
 * collected by layer, slightly widened and cast into columns of solid spans, ground first and
 * obstacles second. The walkable tops are then filtered for headroom, shrunk by the agent's
 * radius, cut into regions and outlined as polygons, which PackTile() writes as tile data. A
 * failed step that goes through Check() throws a Fault, while a scene with nothing to walk on
 * gives an empty span.
 */
#include "host/navigation/NavMeshBaking.h"

#include <algorithm>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "host/base/Fault.h"
#include "host/engine/PerRun.h"
#include "host/physics/geometry/RayTarget.h"
#include "host/physics/world/PhysicsWorld.h"

namespace Host {
namespace {

constexpr float CellSize = 0.25f;
constexpr float CellHeight = 0.05f;
/// The cosine of 45 degrees.
constexpr float LeastGroundY = 0.7f;
/// Closes the seams between pieces of ground.
constexpr float SeamWidth = 0.002f;

// In cells.
constexpr int SmallestRegion = 8;
// Regions below this size are merged into a neighbour where possible. A cell covers 0.25 * 0.25 =
// 0.0625 square units, so 400 cells are 25 square units.
constexpr int SmallestUnmergedRegion = 400;
// Longer edges along the border of the mesh are split; 32 cells are 8 units.
constexpr int LongestEdge = 32;
// How far a simplified outline may stray from the cells' own: one cell, or 0.25 units.
constexpr float OutlineError = 1.0f;
// Detour takes no polygons with more corners than 6.
constexpr int MaxPolygonCorners = 6;

// The deleter is part of the type, so an owner is made from the bare pointer alone and calls
// Recast's matching free function on every way out, a thrown Fault included.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

void Check(bool hasSucceeded) {
    if (!hasSucceeded) {
        throw Fault("the navigation mesh could not be baked");
    }
}

// Rounds up, so that a clearance is never smaller than asked for: a radius of 0.6 takes 3 cells of
// 0.25, which is 0.75.
int Cells(float length, float cellLength) {
    return static_cast<int>(std::ceil(length / cellLength));
}

std::vector<Shape> StaticShapes(LayerMask layers) {
    std::vector<Shape> shapes;
    PerRun<PhysicsWorld>().CurrentIndex().ForEachSolid(ColliderIndex::Everywhere, layers,
                                                       [&shapes](const ColliderProxy& collider) {
                                                           if (!collider.Body()) {
                                                               shapes.push_back(collider.GetShape());
                                                           }
                                                       });
    return shapes;
}

/// Snapped to whole cells, so that a floor at a round height keeps it exactly.
Bounds GridBounds(const std::vector<Shape>& ground, float headroom) {
    // Needs at least one shape; BakeNavMeshTile() returns before this when there is none.
    Bounds bounds = ground.front().GetBounds();
    for (const Shape& shape : ground) {
        bounds = bounds.Joined(shape.GetBounds());
    }
    const Vec3 cell(CellSize, CellHeight, CellSize);
    // The spare cell below puts a floor at height 0 on level 1 of a grid that starts at -0.05. On
    // level 0, Rasterize() would skip it.
    return {(glm::floor(bounds.min / cell) - 1.0f) * cell, bounds.max + cell + Up * headroom};
}

// Grows a shape mainly sideways, so that the top of an upright box stays at its height.
Shape Widened(Shape shape, float margin) {
    if (shape.kind == Shape::Kind::Capsule) {
        shape.radius += margin;
    } else if (shape.kind == Shape::Kind::Box) {
        // World up along the box's own axes. An unturned box gives (0, 1, 0) and grows in x and z
        // only; one lying on its side keeps whichever extent now points up.
        const Vec3 upright = glm::abs(glm::conjugate(shape.rotation) * Up);
        shape.extents += (One - upright) * margin;
    } else {
        // Scaling can't add a fixed margin, so the factor is the one that adds it to the inner
        // radius: 0.5 with a margin of 0.123 gives 1.246. The lower bound keeps a very thin shape
        // from growing to more than double.
        shape.extents *= 1 + margin / std::max(shape.InnerRadius(), margin);
    }
    return shape;
}

/// Fills the shape's whole volume, where rasterising its faces would leave a thick wall hollow and walkable inside.
void Rasterize(rcContext& context, rcHeightfield& field, const Shape& shape, bool isGround) {
    // Grown so that the rays below start outside the shape, above its top and under its bottom.
    const Bounds bounds = shape.GetBounds().Grown(CellHeight);
    const float depth = bounds.max.y - bounds.min.y;
    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    // Only the columns under the shape's bounds are visited, and the loops clip these to the grid.
    const glm::ivec3 first = glm::max(glm::ivec3((bounds.min - origin) / CellSize), 0);
    const glm::ivec3 last((bounds.max - origin) / CellSize);
    const auto level = [&](float height) {
        return Clamp(RoundToInt((height - origin.y) / CellHeight), 0, RC_SPAN_MAX_HEIGHT);
    };

    for (int z = first.z; z <= std::min(last.z, field.height - 1); ++z) {
        for (int x = first.x; x <= std::min(last.x, field.width - 1); ++x) {
            const Vec3 column = origin + (Vec3(x, 0, z) + 0.5f) * CellSize;
            // One ray down the middle of the column finds the top; a shape that misses the middle
            // leaves the column alone.
            const auto top = RayTarget(shape, WithY(column, bounds.max.y)).Cast(Down, depth);
            if (!top) {
                continue;
            }
            const int high = level(top->point.y);
            const int low = level(bounds.min.y + RayTarget(shape, WithY(column, bounds.min.y)).Reach(Up, depth));
            const bool isWalkable = isGround && top->normal.y >= LeastGroundY;
            // A top on level 0 lies at or below the grid's base, and high - 1 would wrap round as
            // an unsigned short.
            if (high > 0) {
                // A span is at least one level thick: a thin floor with low and high both 3
                // becomes 2 to 3. With the merge threshold of 0, a span added over a lower one
                // keeps its own area, so a crate on a floor stays unwalkable.
                Check(rcAddSpan(&context, field, x, z, static_cast<unsigned short>(std::min(low, high - 1)),
                                static_cast<unsigned short>(high), isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 0));
            }
        }
    }
}

void BuildPolygons(rcContext& context, rcHeightfield& field, const NavMeshSettings& settings, rcPolyMesh& polygons) {
    const int height = Cells(settings.agentHeight, CellHeight);
    // Takes the walkable mark from spans with less than the agent's height free above them. The
    // compact field copies these marks, so this has to come before it.
    rcFilterWalkableLowHeightSpans(&context, height, field);

    const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> open(rcAllocCompactHeightfield());
    Check(rcBuildCompactHeightfield(&context, height, Cells(settings.stepHeight, CellHeight), field, *open));
    // Pulls the walkable area back from walls and drops by the radius, so that searches can treat
    // an agent as a point.
    Check(rcErodeWalkableArea(&context, Cells(settings.agentRadius, CellSize), *open));
    // Monotone regions have no holes, which a furnished room is full of and which are slow to triangulate.
    Check(rcBuildRegionsMonotone(&context, *open, 0, SmallestRegion, SmallestUnmergedRegion));

    const Owned<rcContourSet, rcFreeContourSet> outlines(rcAllocContourSet());
    Check(rcBuildContours(&context, *open, OutlineError, LongestEdge, *outlines));
    Check(rcBuildPolyMesh(&context, *outlines, MaxPolygonCorners, polygons));
}

std::span<unsigned char> PackTile(rcPolyMesh& polygons, const NavMeshSettings& settings) {
    // Everything is walked alike, so the mesh is one area. A query takes the polygons that have a flag of its mask.
    std::fill_n(polygons.areas, polygons.npolys, Navigation::WalkableArea);
    std::fill_n(polygons.flags, polygons.npolys, 1u << Navigation::WalkableArea);

    // Fields left at zero mean no detail mesh and no off-mesh links, so heights come from the
    // polygons themselves.
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.walkableHeight = settings.agentHeight;
    tile.walkableRadius = settings.agentRadius;
    tile.walkableClimb = settings.stepHeight;
    tile.cs = CellSize;
    tile.ch = CellHeight;
    std::ranges::copy(polygons.bmin, tile.bmin);
    std::ranges::copy(polygons.bmax, tile.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&tile, &data, &size));
    return {data, static_cast<std::size_t>(size)};
}

} // namespace

// A layer that is in both masks counts as ground, since the obstacles are gathered without the
// ground's layers.
std::span<unsigned char> BakeNavMeshTile(const NavMeshSettings& settings) {
    const std::vector<Shape> ground = StaticShapes(settings.ground);
    if (ground.empty()) {
        return {};
    }
    rcContext context(false);
    const Bounds bounds = GridBounds(ground, settings.agentHeight);
    const Vec3 size = bounds.max - bounds.min;
    const Owned<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
    Check(rcCreateHeightfield(&context, *field, Cells(size.x, CellSize), Cells(size.z, CellSize), &bounds.min.x,
                              &bounds.max.x, CellSize, CellHeight));

    // Ground comes first: added later, it would make the top of whatever stands on it walkable.
    for (const Shape& shape : ground) {
        Rasterize(context, *field, Widened(shape, SeamWidth), true);
    }
    // Widened, even the thinnest obstacle covers the middle of every cell that it stands in.
    for (const Shape& shape : StaticShapes(settings.obstacles & ~settings.ground)) {
        // The margin is 0.125 - 0.002 = 0.123 a side. A wall 0.01 thick becomes 0.256 wide, more
        // than the 0.25 between the middles of two cells.
        Rasterize(context, *field, Widened(shape, CellSize / 2 - SeamWidth), false);
    }

    const Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    BuildPolygons(context, *field, settings, *polygons);
    // Detour refuses to build a tile without polygons, which would turn an empty mesh into a
    // Fault.
    return polygons->npolys > 0 ? PackTile(*polygons, settings) : std::span<unsigned char>{};
}

} // namespace Host
