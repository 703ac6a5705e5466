/*
 * Steps a phase that counts cycles from 0 to 1 and shapes it into the chosen wave; the shift moves
 * only the phase that is read, so modulation does not add up over samples.
 */
#include "sound/Oscillator.h"

#include <algorithm>

#include "sound/Signal.h"

namespace Sound {
namespace {

constexpr double LongestStep = 0.45;

double Wrap(double phase) {
    return phase - std::floor(phase);
}

/// A rising ramp with its fall spread over the two nearest samples.
double Saw(double phase, double step) {
    // At phase 0 the ramp's -1 gains 1 and gives 0, the middle of the jump.
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

} // namespace

double Oscillator::Next(double hertz, double phaseShift) {
    const double step = std::min(hertz / SampleRate, LongestStep);
    const double phase = Wrap(_phase + phaseShift);
    _phase = Wrap(_phase + step);
    switch (_wave) {
    case Wave::Sine:
        return std::sin(2 * Pi * phase);
    case Wave::Triangle:
        return 1 - 4 * std::abs(Wrap(phase + 0.25) - 0.5);
    case Wave::Saw:
        return Saw(phase, step);
    case Wave::Square:
        // Half a cycle apart, the slopes cancel and the jumps remain: away from them, phase 0.25
        // gives 0.5 + 0.5 = 1.
        return Saw(Wrap(phase + 0.5), step) - Saw(phase, step);
    case Wave::Noise:
        return _random->Next();
    }
    return 0;
}

} // namespace Sound
