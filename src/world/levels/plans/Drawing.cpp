/*
 * Reads a plan's rows, checks their shape and turns cells into positions in the block. Rows are
 * stored in reverse, so row 0 is the text's last line and lies at the near edge. The constructor
 * checks the width, then the rows, then the two ends, as the later checks rely on the earlier
 * ones.
 */
#include "world/levels/plans/Drawing.h"

#include <sstream>

#include <fmt/format.h>

namespace Karvel::Scripts::Game::World {

Drawing::Drawing(const Host::Node& text, float nearEdge) : _source(text.Source()), _nearEdge(nearEdge) {
    std::istringstream lines(text.Text());
    for (std::string line; std::getline(lines, line);) {
        // What follows a space is the designer's remark.
        _rows.insert(_rows.begin(), line.substr(0, line.find(' ')));
    }
    if (_rows.empty()) {
        text.Fail("the plan must be a block of text: write `plan: |` and the rows below it");
    }
    // An even width gives whole margins beside the corridor, and 12 is the least that leaves a
    // border column on each side.
    if (Columns() % 2 != 0 || Columns() < CorridorWidth + 2) {
        Writer(0).Fail(
            fmt::format("the plan is {} wide; it must be an even number, {} or more", Columns(), CorridorWidth + 2));
    }
    // Runs from the top line down, so the first bad row in the text is the one reported.
    for (int row = Rows() - 1; row >= 0; --row) {
        CheckRow(row);
    }
    CheckEnd(0);
    CheckEnd(Rows() - 1);
}

char Drawing::At(Host::Int2 cell) const {
    const bool isDrawn = cell.x >= 0 && cell.x < Columns() && cell.y >= 0 && cell.y < Rows();
    return isDrawn ? _rows[static_cast<std::size_t>(cell.y)][static_cast<std::size_t>(cell.x)] : Outside;
}

std::vector<Host::Int2> Drawing::Find(char character) const {
    std::vector<Host::Int2> cells;
    for (int row = 0; row < Rows(); ++row) {
        for (int column = 0; column < Columns(); ++column) {
            if (At({column, row}) == character) {
                cells.emplace_back(column, row);
            }
        }
    }
    return cells;
}

Host::Vec3 Drawing::Corner(Host::Int2 cell) const {
    // The middle column begins at x = 0: in a plan 12 wide, column 0 starts at x = -6. Row 3
    // starts 6 units past the near edge.
    return Host::Vec3(cell.x - Columns() / 2, 0, cell.y) * CellSize + Host::Forward * _nearEdge;
}

NodeWriter Drawing::Writer(int row) const {
    // The source line is the one above the rows: of 5 rows, row 4 is one line below it and row 0
    // five lines below.
    return NodeWriter({_source.file, _source.line + Rows() - row});
}

void Drawing::CheckRow(int row) const {
    const std::string& text = _rows[static_cast<std::size_t>(row)];
    if (std::ssize(text) != Columns()) {
        Writer(row).Fail(fmt::format("this row is {} wide, but the plan's last is {}", text.size(), Columns()));
    }
    if (text.front() != Outside || text.back() != Outside) {
        Writer(row).Fail("every row of a plan begins and ends with #");
    }
}

void Drawing::CheckEnd(int row) const {
    const std::string& text = _rows[static_cast<std::size_t>(row)];
    const auto margin = static_cast<std::size_t>((Columns() - CorridorWidth) / 2);
    // A fully closed row passes. Otherwise, in a plan 24 wide, the margin is 7, so columns 7 to 16
    // must be open and no others.
    const auto open = Columns() - std::ranges::count(text, Outside);
    const bool isCorridor =
        open == CorridorWidth && text.substr(margin, CorridorWidth).find(Outside) == std::string::npos;
    if (open != 0 && !isCorridor) {
        Writer(row).Fail(fmt::format("the first and last rows meet other blocks: exactly their middle {} must be open",
                                     CorridorWidth));
    }
}

} // namespace Karvel::Scripts::Game::World
