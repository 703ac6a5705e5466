#pragma once

#include <cstdint>

namespace Karvel::Playtest {

/// Heap allocations of this thread so far. The program's Main.cpp does the counting.
struct Allocations {
    /// Every one, the libraries' included.
    std::uint64_t all = 0;
    /// Those through `new`, which leaves out the graphics driver's own.
    std::uint64_t byNew = 0;
};

inline thread_local constinit Allocations allocations;

} // namespace Karvel::Playtest
