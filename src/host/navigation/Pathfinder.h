#pragma once

#include <optional>
#include <span>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "host/math/Math.h"

namespace Host {

/// A point of the mesh, with the polygon that it lies in.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position = Zero;
};

/// The library's mesh, and the searches on it that agents and tools share.
class Pathfinder {
public:
    static constexpr int MaxRoutePolygons = 512;
    static constexpr int MaxCorners = 64;

    struct Route {
        /// Valid until the next search.
        std::span<const dtPolyRef> polygons;
        /// The goal, or the nearest point to it that can be reached.
        Vec3 end;
        bool isComplete;
    };

    /// Takes over the data of a baked tile.
    explicit Pathfinder(std::span<unsigned char> tile);

    /// The nearest point within a distance, in one of the areas of the mask.
    std::optional<MeshPoint> Nearest(const Vec3& point, float maxDistance, int areaMask) const;
    /// The nearest point within a horizontal reach, a few units above or below.
    std::optional<MeshPoint> Project(const Vec3& point, float reach) const;
    /// The nearest point, however far away.
    std::optional<MeshPoint> GoalFor(const Vec3& point) const;

    Route FindRoute(const MeshPoint& from, const MeshPoint& to);
    /// Pulls a route taut. The corners begin with the start and are valid until the next call.
    std::span<const Vec3> Corners(const Vec3& from, const Vec3& to, std::span<const dtPolyRef> polygons);

    dtNavMeshQuery* Query() { return &_query; }
    const dtQueryFilter* Filter() const { return &_filter; }

private:
    std::optional<MeshPoint> NearestInBox(const Vec3& point, const Vec3& extents, const dtQueryFilter& filter) const;

    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::array<dtPolyRef, MaxRoutePolygons> _polygons{};
    std::array<Vec3, MaxCorners> _corners{};
};

} // namespace Host
