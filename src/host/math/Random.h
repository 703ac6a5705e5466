#pragma once

#include <cstdint>
#include <iterator>

#include "host/base/Fault.h"
#include "host/math/Math.h"

namespace Host {

/// A small generator that gives the same draws for a seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next();
    /// From min to max, both included.
    float Range(float min, float max);
    /// From min to max - 1; min when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// The run's own generator, from which all game logic draws. What only paints keeps a generator of its own.
namespace Random {

/// From 0 to 1.
float Value();
float Range(float min, float max);
/// Between the x and the y of an authored pair.
float Range(const Vec2& minMax);
/// From min to max - 1.
int Range(int min, int max);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

/// A fresh generator, as one seeded from the clock would be, that still repeats with the run's seed.
RandomGenerator NewGenerator();

/// One element of a list, each as likely. An empty list is a fault.
template <class List>
auto& Pick(List& list) {
    if (std::empty(list)) {
        throw Fault("a random pick from an empty list");
    }
    return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
}

} // namespace Random
} // namespace Host
