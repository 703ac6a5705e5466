#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace Sound {

constexpr int SampleRate = 44100;
constexpr double Pi = std::numbers::pi;
constexpr double SemitonesPerOctave = 12;

/// One channel of samples, with full scale at 1.
using Signal = std::vector<double>;

/// Channels of equal length: one for an effect, left and right for music.
using Clip = std::vector<Signal>;

inline std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}
inline double ToSeconds(std::size_t samples) {
    return static_cast<double>(samples) / SampleRate;
}
inline double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}
inline double FromSemitones(double semitones) {
    return std::exp2(semitones / SemitonesPerOctave);
}

/// Adds `source` to `target` from sample `start` on, dropping whatever does not fit.
inline void MixInto(Signal& target, const Signal& source, double gain = 1, std::size_t start = 0) {
    for (std::size_t i = 0; i < source.size() && start + i < target.size(); ++i) {
        target[start + i] += source[i] * gain;
    }
}

} // namespace Sound
