/*
 * Bakes the solid ground into a tile, gives it to a Pathfinder and answers queries for positions
 * and paths from that. When the bake finds nothing to walk on there is no pathfinder, and each
 * query then gives an empty result instead of failing. The functions of Navigation ask whichever
 * mesh the run's Crowd holds at the moment.
 */
#include "host/navigation/NavMesh.h"

#include "host/content/Fields.h"
#include "host/engine/PerRun.h"
#include "host/navigation/Crowd.h"
#include "host/navigation/NavMeshBaking.h"
#include "host/navigation/Pathfinder.h"

namespace Host {

void NavMeshSettings::Describe(Fields& fields) {
    fields.Required("ground", ground);
    fields.Optional("obstacles", obstacles);
}

NavMesh::NavMesh(const NavMeshSettings& settings) {
    if (const auto tile = BakeNavMeshTile(settings); !tile.empty()) {
        _pathfinder = std::make_unique<Pathfinder>(tile);
    }
}

// Defined here because the unique_ptr needs Pathfinder as a complete type to destroy it.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::SamplePosition(const Vec3& point, float maxDistance, int areaMask) const {
    const auto nearest = _pathfinder ? _pathfinder->Nearest(point, maxDistance, areaMask) : std::nullopt;
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

NavMeshPath NavMesh::FindPath(const Vec3& from, const Vec3& to, float reach) const {
    const auto start = _pathfinder ? _pathfinder->Project(from, reach) : std::nullopt;
    if (!start) {
        return {};
    }
    // The goal may lie at any distance from the mesh and is moved to its nearest point; without
    // one, the path ends where it starts.
    const MeshPoint goal = _pathfinder->GoalFor(to).value_or(*start);
    const Pathfinder::Route route = _pathfinder->FindRoute(*start, goal);
    const auto corners = _pathfinder->Corners(start->position, route.end, route.polygons);
    // Reaching the moved goal is not enough. With a reach of 1, a goal 5 units beside the mesh
    // gets a path to the mesh's edge, but Project() finds nothing near it and the path counts as
    // incomplete.
    return {{corners.begin(), corners.end()}, route.isComplete && _pathfinder->Project(to, reach)};
}

const NavMesh* Navigation::ActiveMesh() {
    return PerRun<Crowd>().Mesh();
}

std::optional<Vec3> Navigation::SamplePosition(const Vec3& point, float maxDistance, int areaMask) {
    const NavMesh* mesh = ActiveMesh();
    return mesh ? mesh->SamplePosition(point, maxDistance, areaMask) : std::nullopt;
}

} // namespace Host
