#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host/math/Math.h"

namespace Karvel::Playtest {

/// A level as a player sees it from above: a grid of what can be walked, climbed or neither, and the cheapest ways
/// across it.
class FloorMap {
public:
    static constexpr float CellSize = 0.5f;

    enum class Gait { Walking, Climbing };

    /// What a step onto a point costs besides its length, in units of way for each unit walked there.
    using Danger = std::function<float(const Host::Vec3& point)>;

    /// Surveys the colliders of a level that runs along +z from its start to its end.
    FloorMap(const Host::Vec3& start, const Host::Vec3& end);

    /// Finds the cheapest way from a point to everywhere. The questions below are about the last such search.
    void Flood(const Host::Vec3& from, Gait gait, const Danger& danger = {});

    /// Nothing where there is no way to the point or to within a step of it.
    std::optional<float> CostTo(const Host::Vec3& point) const;
    /// Where to head now in order to get to a point.
    Host::Vec3 NextStepTo(const Host::Vec3& point) const;
    /// The cheapest place to reach, on open floor, that passes a test.
    std::optional<Host::Vec3> Nearest(const std::function<bool(const Host::Vec3&)>& isSuitable) const;

private:
    enum class Terrain : std::uint8_t { Open, Cramped, Obstacle, Outside };

    struct Cell {
        Terrain terrain = Terrain::Outside;
        float cost = 0;
        /// The cell before it on the cheapest way; itself at the start, and -1 when it has not been reached.
        int previous = -1;
    };

    Cell& At(int index) { return _cells[static_cast<std::size_t>(index)]; }
    const Cell& At(int index) const { return _cells[static_cast<std::size_t>(index)]; }
    Host::Int2 Locate(const Host::Vec3& point) const;
    std::optional<int> IndexOf(const Host::Int2& place) const;
    Host::Vec3 Centre(int index) const;
    /// The nearest cell within a step that passes a test.
    std::optional<int> CellNear(const Host::Vec3& point, const std::function<bool(const Cell&)>& isSuitable) const;

    Host::Vec3 _corner;
    Host::Int2 _size;
    std::vector<Cell> _cells;
    /// The reached cells, cheapest first.
    std::vector<int> _reached;
};

} // namespace Karvel::Playtest
