#pragma once

#include <string>
#include <vector>

#include "world/levels/plans/NodeWriter.h"

namespace Karvel::Scripts::Game::World {

/// The characters of a floor plan, and where in the block each lies. A cell is (column, row), with row 0 the nearest,
/// which is drawn last. A cell is twice as long as it is wide, like a character, so the drawing is true to scale.
class Drawing {
public:
    static constexpr Host::Vec3 CellSize{1, 0, 2};
    /// Blocks meet over this many columns in the middle.
    static constexpr int CorridorWidth = 10;

    static constexpr char Outside = '#';
    static constexpr char Bare = '.';
    static constexpr char Wall = '%';
    static constexpr char KeySpot = '*';

    /// Fails on a drawing that is ragged, open at a side, or would not meet the next block.
    Drawing(const Host::Node& text, float nearEdge);

    int Columns() const { return static_cast<int>(_rows.front().size()); }
    int Rows() const { return static_cast<int>(_rows.size()); }
    float FarEdge() const { return Corner({0, Rows()}).z; }

    /// Outside for a cell beyond the drawing.
    char At(Host::Int2 cell) const;
    /// Every cell that shows this character, the nearest first.
    std::vector<Host::Int2> Find(char character) const;

    /// The near left one.
    Host::Vec3 Corner(Host::Int2 cell) const;
    Host::Vec3 Center(Host::Int2 cell) const { return Corner(cell) + CellSize / 2.0f; }

    /// For what comes from one row.
    NodeWriter Writer(int row) const;
    /// Stays the same for as long as the drawing's size does.
    std::uint64_t Seed() const { return _rows.size() * _rows.front().size(); }

private:
    void CheckRow(int row) const;
    void CheckEnd(int row) const;

    std::vector<std::string> _rows;
    Host::SourceLine _source;
    float _nearEdge;
};

} // namespace Karvel::Scripts::Game::World
