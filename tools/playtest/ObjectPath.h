#pragma once

#include <string_view>

namespace Karvel::Playtest {

/// Whether the names of a short path appear in an object's full path in order, the last being the object's own.
constexpr bool PathEndsIn(std::string_view full, std::string_view wanted) {
    const auto takeLast = [](std::string_view& path) {
        const std::size_t slash = path.rfind('/');
        const std::string_view name = path.substr(slash + 1);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
        return name;
    };
    if (takeLast(full) != takeLast(wanted)) {
        return false;
    }
    while (!wanted.empty()) {
        for (const std::string_view name = takeLast(wanted); takeLast(full) != name;) {
            if (full.empty()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Karvel::Playtest
