/*
 * Wraps a Detour mesh and its query object. Points are first tied to a polygon by a box search,
 * then FindRoute() links two of them by a chain of polygons and Corners() pulls that chain into a
 * line. Both write to buffers of the object, so a caller has to use or copy a result before it
 * asks for the next of its kind.
 */
#include "host/navigation/Pathfinder.h"

#include "host/base/Fault.h"

namespace Host {
namespace {

// A search that runs out of nodes ends with a route to the nearest polygon it found.
constexpr int MaxSearchNodes = 2048;
// Box searches take half sizes, so this reaches 6 units up and 6 down.
constexpr float VerticalReach = 6;
constexpr float UsualReach = 2;
constexpr float WidestReach = 1000;

} // namespace

Pathfinder::Pathfinder(std::span<unsigned char> tile) {
    // The flag makes the Detour mesh the owner of the tile's memory, which it frees when it is
    // destroyed. The query keeps a pointer to the mesh and so is set up after it.
    if (dtStatusFailed(_mesh.init(tile.data(), static_cast<int>(tile.size()), DT_TILE_FREE_DATA)) ||
        dtStatusFailed(_query.init(&_mesh, MaxSearchNodes))) {
        throw Fault("the navigation mesh could not be set up");
    }
}

std::optional<MeshPoint> Pathfinder::Nearest(const Vec3& point, float maxDistance, int areaMask) const {
    // A polygon's flags are the bit of its area.
    dtQueryFilter filter;
    // A mask of -1 becomes all 16 bits and matches every baked polygon; a mask of 2 matches none,
    // as their flag is 1.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    const auto nearest = NearestInBox(point, Vec3(maxDistance), filter);
    // The box reaches farther at its corners: with a distance of 1, a point off by 0.9 in both x
    // and z is inside it, but 1.27 away.
    return nearest && Distance(nearest->position, point) <= maxDistance ? nearest : std::nullopt;
}

std::optional<MeshPoint> Pathfinder::Project(const Vec3& point, float reach) const {
    const auto nearest = NearestInBox(point, {reach, VerticalReach, reach}, _filter);
    // Height is left out, so a point 5 units above the floor still lands on it with a reach of 1.
    return nearest && Length(Flat(nearest->position - point)) <= reach ? nearest : std::nullopt;
}

std::optional<MeshPoint> Pathfinder::GoalFor(const Vec3& point) const {
    const auto near = Project(point, UsualReach);
    // The wide box takes in far more polygons, so it is searched only when nothing is near. A
    // point more than 1000 units off may find nothing.
    return near ? near : NearestInBox(point, Vec3(WidestReach), _filter);
}

std::optional<MeshPoint> Pathfinder::NearestInBox(const Vec3& point, const Vec3& extents,
                                                  const dtQueryFilter& filter) const {
    MeshPoint nearest;
    _query.findNearestPoly(&point.x, &extents.x, &filter, &nearest.polygon, &nearest.position.x);
    // Polygon 0 is Detour's null reference, which stays when the box holds no match.
    return nearest.polygon != 0 ? std::optional(nearest) : std::nullopt;
}

Pathfinder::Route Pathfinder::FindRoute(const MeshPoint& from, const MeshPoint& to) {
    int count = 0;
    // The search measures from edge to edge and may take a detour where the way is plainly straight.
    float hitFraction = 0;
    Vec3 hitNormal;
    // Walks the straight line first and records the polygons it crosses. If the last is the
    // goal's, nothing stands in the way and the full search is skipped.
    _query.raycast(from.polygon, &from.position.x, &to.position.x, &_filter, &hitFraction, &hitNormal.x,
                   _polygons.data(), &count, MaxRoutePolygons - 1);
    const auto last = [&] { return _polygons[static_cast<std::size_t>(count - 1)]; };
    if (count == 0 || last() != to.polygon) {
        _query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &_filter, _polygons.data(), &count,
                        MaxRoutePolygons - 1);
    }
    // Both searches can come back empty. The start's own polygon then serves as the route, so that
    // last() has an element to read.
    if (count == 0) {
        _polygons.front() = from.polygon;
        count = 1;
    }
    Route route{std::span(_polygons).first(static_cast<std::size_t>(count)), to.position, last() == to.polygon};
    if (!route.isComplete) {
        // An unfinished route ends on another polygon than the goal's, so its end moves to the
        // point there that is nearest to the goal.
        _query.closestPointOnPoly(last(), &to.position.x, &route.end.x, nullptr);
    }
    return route;
}

std::span<const Vec3> Pathfinder::Corners(const Vec3& from, const Vec3& to, std::span<const dtPolyRef> polygons) {
    int count = 0;
    // Detour writes plain floats, three to a corner, straight into the array of Vec3. It stops at
    // MaxCorners, so a route with more bends yields its first 64 corners.
    _query.findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()),
                            reinterpret_cast<float*>(_corners.data()), nullptr, nullptr, &count, MaxCorners);
    return std::span(_corners).first(static_cast<std::size_t>(count));
}

} // namespace Host
