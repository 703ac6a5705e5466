/*
 * Lays a flat grid over the level and finds the cheapest ways across it. The constructor sorts the
 * cells once by what lies around them. Flood then spreads from one point, cheapest cell first, and
 * leaves in each cell it reaches the cost and the cell before it. CostTo, NextStepTo and Nearest
 * only read that result, so they answer for the last Flood and need one first.
 */
#include "playtest/autopilot/FloorMap.h"

#include <queue>

#include "host/physics/Physics.h"

namespace Karvel::Playtest {
namespace {

// Reaches this far to either side of the start, while Margin is added before the start and beyond
// the end.
constexpr float HalfWidth = 20;
constexpr float Margin = 4;

constexpr float BodyRadius = 0.5f;
/// Heading for a wall from nearer than this starts a climb.
constexpr float ClimbReach = 1;

// Comes on top of a toll of 1 for open floor: a cramped cell costs 2 and one to climb 8, as much
// as eight open ones.
constexpr float CrampedCost = 1;
constexpr float ClimbingCost = 7;

/// A step, in cells.
constexpr int Reach = 2;
constexpr int LookAhead = 3;

Host::LayerMask Mask(std::initializer_list<std::string_view> names) {
    Host::LayerMask mask;
    for (const std::string_view name : names) {
        mask = mask | Host::LayerMask::Of(Host::Layers::Named(name));
    }
    return mask;
}

} // namespace

FloorMap::FloorMap(const Host::Vec3& start, const Host::Vec3& end)
    : _corner(start.x - HalfWidth, 0, start.z - Margin),
      _size(Host::Vec2(2 * HalfWidth, end.z - start.z + 2 * Margin) / CellSize),
      _cells(static_cast<std::size_t>(_size.x * _size.y)) {
    const Host::LayerMask ground = Mask({"Ground"});
    const Host::LayerMask bounds = Mask({"OuterWall", "Fence"});
    const Host::LayerMask obstacles = Mask({"Wall", "Furniture"});
    std::vector<Host::Collider*> found;
    for (int index = 0; index < std::ssize(_cells); ++index) {
        const Host::Vec3 point = Centre(index) + Host::Up * BodyRadius;
        const auto touches = [&](Host::LayerMask layers, float radius) {
            Host::Physics::OverlapSphere(point, radius, layers, found);
            return !found.empty();
        };
        // The ray runs from 0.5 above height 0 to 0.5 below it. A cell with no ground in that
        // span, or touching the bounds, keeps the terrain it was made with.
        if (!Host::Physics::Raycast(point, Host::Down, 1, ground) || touches(bounds, BodyRadius)) {
            continue;
        }
        At(index).terrain = touches(obstacles, BodyRadius)   ? Terrain::Obstacle
                            : touches(obstacles, ClimbReach) ? Terrain::Cramped
                                                             : Terrain::Open;
    }
}

void FloorMap::Flood(const Host::Vec3& from, Gait gait, const Danger& danger) {
    const auto isPassable = [gait](const Cell& cell) {
        return cell.terrain != Terrain::Outside && (cell.terrain != Terrain::Obstacle || gait == Gait::Climbing);
    };
    // Only cells of the last flood carry marks, so these alone are wiped. This comes before the
    // search for a start, so that a flood without one leaves nothing reached.
    for (const int index : _reached) {
        At(index).previous = -1;
    }
    _reached.clear();
    // The nearest passable cell will do, so a body pressed against an obstacle can still set out.
    const std::optional<int> start = CellNear(from, isPassable);
    if (!start) {
        return;
    }

    // Cost, cell and the cell before it. What a cell itself costs is paid on leaving it, and so worked out once.
    using Step = std::tuple<float, int, int>;
    std::priority_queue<Step, std::vector<Step>, std::greater<>> frontier;
    for (frontier.emplace(0, *start, *start); !frontier.empty();) {
        const auto [cost, index, previous] = frontier.top();
        frontier.pop();
        Cell& cell = At(index);
        // A cell can be queued several times; the cheapest entry has settled it and the rest are
        // dropped. The start is its own previous cell, which ends the walk back in NextStepTo.
        if (cell.previous >= 0) {
            continue;
        }
        cell.cost = cost;
        cell.previous = previous;
        _reached.push_back(index);

        // Danger must not bring the toll below zero, or cells would be settled before their
        // cheapest way is known.
        const float toll = 1 + (cell.terrain == Terrain::Obstacle ? ClimbingCost : 0) +
                           (cell.terrain == Terrain::Cramped ? CrampedCost : 0) + (danger ? danger(Centre(index)) : 0);
        for (const Host::Int2& step :
             {Host::Int2(1, 0), {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            const std::optional<int> next = IndexOf(Host::Int2(index % _size.x, index / _size.x) + step);
            if (next && At(*next).previous < 0 && isPassable(At(*next))) {
                frontier.emplace(cost + toll * CellSize * Host::Length(Host::Vec2(step)), *next, index);
            }
        }
    }
}

std::optional<float> FloorMap::CostTo(const Host::Vec3& point) const {
    const std::optional<int> goal = CellNear(point, [](const Cell& cell) { return cell.previous >= 0; });
    return goal ? std::optional(At(*goal).cost) : std::nullopt;
}

Host::Vec3 FloorMap::NextStepTo(const Host::Vec3& point) const {
    std::vector<int> way;
    std::optional<int> index = CellNear(point, [](const Cell& cell) { return cell.previous >= 0; });
    for (; index && At(*index).previous != *index; index = At(*index).previous) {
        way.push_back(*index);
    }
    // The way runs backwards and leaves out the start: of 10 cells, index 7 is the third from the
    // start. With 3 cells or fewer, or no reached cell near the point, the answer is the point
    // itself.
    return way.size() > LookAhead ? Centre(way[way.size() - LookAhead]) : point;
}

std::optional<Host::Vec3> FloorMap::Nearest(const std::function<bool(const Host::Vec3&)>& isSuitable) const {
    // These lie in the order they were settled, so the first match is the cheapest to reach, not
    // the closest in a straight line.
    for (const int index : _reached) {
        if (At(index).terrain == Terrain::Open && isSuitable(Centre(index))) {
            return Centre(index);
        }
    }
    return std::nullopt;
}

Host::Int2 FloorMap::Locate(const Host::Vec3& point) const {
    // Floor comes before the conversion: -0.2 becomes -1, off the grid, where rounding alone would
    // give cell 0.
    const Host::Vec3 cells = glm::floor((point - _corner) / CellSize);
    return {Host::RoundToInt(cells.x), Host::RoundToInt(cells.z)};
}

std::optional<int> FloorMap::IndexOf(const Host::Int2& place) const {
    // Both axes are checked, since with 80 cells in a row the place (80, 0) would otherwise pass
    // for the first cell of the next row.
    const bool isInside = place.x >= 0 && place.y >= 0 && place.x < _size.x && place.y < _size.y;
    return isInside ? std::optional(place.y * _size.x + place.x) : std::nullopt;
}

Host::Vec3 FloorMap::Centre(int index) const {
    return _corner + Host::OnGround(Host::Vec2(Host::Int2(index % _size.x, index / _size.x)) + 0.5f) * CellSize;
}

std::optional<int> FloorMap::CellNear(const Host::Vec3& point,
                                      const std::function<bool(const Cell&)>& isSuitable) const {
    const auto distance = [&](int index) { return Host::Distance(Centre(index), Host::Flat(point)); };
    std::optional<int> nearest;
    // Covers 25 cells, so a point just off the grid can still find one. Of two at the same
    // distance the first stays.
    for (int z = -Reach; z <= Reach; ++z) {
        for (int x = -Reach; x <= Reach; ++x) {
            const std::optional<int> index = IndexOf(Locate(point) + Host::Int2(x, z));
            if (index && isSuitable(At(*index)) && (!nearest || distance(*index) < distance(*nearest))) {
                nearest = index;
            }
        }
    }
    return nearest;
}

} // namespace Karvel::Playtest
