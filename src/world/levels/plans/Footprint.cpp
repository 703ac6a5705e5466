/*
 * Holds a ground shape as a grid of filled squares and splits it back into rectangles. Paint
 * rounds an area to the grid and clips it to the bounds; Cover scans for squares not yet covered
 * and grows a rectangle from each one it meets.
 */
#include "world/levels/plans/Footprint.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr float SquareSize = 0.5f;

} // namespace

// _origin must be set before _size, because ToGrid reads it, and _size before _squares.
Footprint::Footprint(const Area& bounds)
    : _origin(bounds.min), _size(ToGrid(bounds.max)), _squares(static_cast<std::size_t>(_size.x * _size.y)) {}

void Footprint::Paint(const Area& area, bool isInside) {
    const Host::Int2 from = glm::max(ToGrid(area.min), 0);
    const Host::Int2 to = glm::min(ToGrid(area.max), _size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            _squares[Index(x, y)] = isInside;
        }
    }
}

std::vector<Area> Footprint::Cover(bool mayOverlap) const {
    std::vector<Area> areas;
    Footprint uncovered = *this;
    // With overlap, growth is tested against the whole shape. Take squares (0,0), (1,0) and (0,1):
    // the first rectangle is the pair in row 0. The second is (0,1) alone without overlap, but
    // grows back over (0,0) with it.
    const Footprint& room = mayOverlap ? *this : uncovered;
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            if (!uncovered._squares[Index(x, y)]) {
                continue;
            }
            Host::Int2 from(x, y);
            Host::Int2 to = from + 1;
            while (room.IsFull({to.x, y}, {to.x + 1, to.y})) {
                ++to.x;
            }
            // This and the growth towards lower y gain nothing without overlap, as the scan has
            // already emptied the squares behind it.
            while (room.IsFull({from.x - 1, y}, {from.x, to.y})) {
                --from.x;
            }
            while (room.IsFull({from.x, to.y}, {to.x, to.y + 1})) {
                ++to.y;
            }
            while (room.IsFull({from.x, from.y - 1}, {to.x, from.y})) {
                --from.y;
            }
            areas.push_back({_origin + Host::OnGround(from) * SquareSize, _origin + Host::OnGround(to) * SquareSize});
            uncovered.Remove(areas.back());
        }
    }
    return areas;
}

bool Footprint::IsFull(Host::Int2 from, Host::Int2 to) const {
    // Has to come before Index, which would map an x past the edge to a square of the next row.
    if (from.x < 0 || from.y < 0 || to.x > _size.x || to.y > _size.y) {
        return false;
    }
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (!_squares[Index(x, y)]) {
                return false;
            }
        }
    }
    return true;
}

Host::Int2 Footprint::ToGrid(const Host::Vec3& point) const {
    const Host::Vec3 squares = (point - _origin) / SquareSize;
    // Rounds to the nearest grid line: 1.3 units from the origin is 2.6 squares, so 3.
    return {Host::RoundToInt(squares.x), Host::RoundToInt(squares.z)};
}

} // namespace Karvel::Scripts::Game::World
