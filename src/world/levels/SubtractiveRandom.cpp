/*
 * Fills a table of 55 numbers from the seed, then draws by subtracting one entry from another and
 * storing the result in place of the first. Each draw therefore changes the state that later ones
 * read. A seed and its negative give the same draws.
 */
#include "world/levels/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

#include "host/base/Fault.h"

namespace Karvel::Scripts::Game::World {

namespace {

constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t SeedBase = 161803398;
constexpr std::size_t SeedStride = 21;
constexpr std::size_t WarmUpLag = 30;
constexpr int WarmUpPasses = 4;

/// Large seeds make the subtraction wrap round, which is only defined for unsigned numbers.
std::int32_t Difference(std::int32_t a, std::int32_t b) {
    const auto difference = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    return difference < 0 ? difference + Modulus : difference;
}

} // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The smallest int32 has no positive counterpart for std::abs, so the largest one takes its
    // place.
    std::int32_t previous = SeedBase - (seed < -Modulus ? Modulus : std::abs(seed));
    std::int32_t next = 1;
    _state[Length] = previous;
    for (std::size_t i = 1; i < Length; ++i) {
        // 21 and 55 share no factor, so the stride reaches each of entries 1 to 54 once: 21, 42, 8
        // and so on.
        std::int32_t& entry = _state[SeedStride * i % Length];
        entry = next;
        next = Difference(previous, next);
        previous = entry;
    }
    for (int pass = 0; pass < WarmUpPasses; ++pass) {
        for (std::size_t i = 1; i <= Length; ++i) {
            _state[i] = Difference(_state[i], _state[1 + (i + WarmUpLag) % Length]);
        }
    }
}

std::int32_t SubtractiveRandom::Sample() {
    _inext = _inext % Length + 1;
    _inextp = _inextp % Length + 1;
    const std::int32_t sample = Difference(_state[_inext], _state[_inextp]);
    // A result equal to Modulus would scale to 1 in Next and yield the bound itself.
    _state[_inext] = sample == Modulus ? Modulus - 1 : sample;
    return _state[_inext];
}

int SubtractiveRandom::Next(int bound) {
    if (bound < 0) {
        throw Host::Fault("a random draw with a negative bound");
    }
    // A sample of 1073741823 with a bound of 5 gives just under 2.5, cut to 2. A bound of 0 gives
    // 0.
    return static_cast<int>(Sample() * (1.0 / Modulus) * bound);
}

} // namespace Karvel::Scripts::Game::World
