#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Orvo {

/// Tests names against the list in the resource "ForbiddenWords", whatever their case, in any script that has one, and
/// their whitespace. Without that resource nothing is forbidden.
class ForbiddenWords {
public:
    /// Reads the list, unless it holds a word already.
    static void Load();
    static bool isForbidden(std::string_view word);
    static std::string CheckedName(std::string_view name, std::string_view nameWhileForbiden);

private:
    /// In capitals and without whitespace.
    std::set<std::u32string> _words;
};

} // namespace Orvo
