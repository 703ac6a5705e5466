#pragma once

#include <array>
#include <cstdint>

namespace Karvel::Scripts::Game::World {

/// Knuth's subtractive generator. The order of repeated levels rests on its exact draws, so it is apart from the run's
/// own generator and must never change.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    /// From 0 to 2147483646.
    std::int32_t Sample();
    /// From 0 to bound - 1. A negative bound is a fault.
    int Next(int bound);

private:
    static constexpr std::size_t Length = 55;

    /// Entry 0 is not used.
    std::array<std::int32_t, Length + 1> _state{};
    std::size_t _inext = 0;
    std::size_t _inextp = 21;
};

} // namespace Karvel::Scripts::Game::World
