/*
 * Supplies random numbers that repeat for the same seed and the same order of calls. The functions
 * in Random share one generator for the run, seeded from the settings, so an extra draw anywhere
 * shifts the values that later callers get.
 */
#include "host/math/Random.h"

#include "host/engine/Engine.h"

namespace Host {
namespace {

struct RunGenerator : RandomGenerator {
    RunGenerator() : RandomGenerator(App().Settings().seed) {}
};

template <class Vector>
Vector InsideUnitBall(RandomGenerator& generator) {
    Vector point;
    // Draws from the enclosing square or cube until a point falls inside, which spreads points
    // evenly but uses a varying number of draws.
    do {
        for (int axis = 0; axis < Vector::length(); ++axis) {
            point[axis] = generator.Range(-1.0f, 1.0f);
        }
    } while (SqrLength(point) > 1);
    return point;
}

} // namespace

// SplitMix64.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBu;
    return bits ^ (bits >> 31);
}

float RandomGenerator::Range(float min, float max) {
    constexpr float Largest24Bit = 0xFFFFFF;
    // A float holds 24 bits exactly. Dividing by the largest such value lets the fraction reach
    // both 0 and 1, so max is included.
    return LerpUnclamped(min, max, static_cast<float>(Next() >> 40) / Largest24Bit);
}

int RandomGenerator::Range(int min, int max) {
    // The difference of two ints may not fit an int, hence 64 bits.
    const std::int64_t count = std::int64_t{max} - min;
    // max is excluded: Range(0, 3) gives 0, 1 or 2. An empty range gives min without a draw. The
    // shift keeps the signed value from being negative.
    return count > 0 ? static_cast<int>(min + static_cast<std::int64_t>(Next() >> 1) % count) : min;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

namespace Random {

float Value() {
    return Range(0.0f, 1.0f);
}

float Range(float min, float max) {
    return PerRun<RunGenerator>().Range(min, max);
}

float Range(const Vec2& minMax) {
    return Range(minMax.x, minMax.y);
}

int Range(int min, int max) {
    return PerRun<RunGenerator>().Range(min, max);
}

Vec2 InsideUnitCircle() {
    return PerRun<RunGenerator>().InsideUnitCircle();
}

Vec3 InsideUnitSphere() {
    return PerRun<RunGenerator>().InsideUnitSphere();
}

RandomGenerator NewGenerator() {
    // Takes a single draw from the run's sequence as the seed; what the new generator draws later
    // does not disturb that sequence.
    return RandomGenerator(PerRun<RunGenerator>().Next());
}

} // namespace Random
} // namespace Host
