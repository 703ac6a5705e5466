#pragma once

#include <string>
#include <vector>

namespace Karvel::Playtest {

/// Loads every file of the content, follows every path that the level factories can ask for, looks up every glyph and
/// walks every level block. Gives one line for each problem.
std::vector<std::string> CheckContent();

} // namespace Karvel::Playtest
