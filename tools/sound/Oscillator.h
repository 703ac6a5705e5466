#pragma once

#include "sound/Random.h"

namespace Sound {

/// A wave whose jumps are rounded off so that high notes do not alias.
class Oscillator {
public:
    enum class Wave { Sine, Triangle, Saw, Square, Noise };

    Oscillator(Wave wave, Random& random) : _wave(wave), _random(&random) {}

    /// The next sample; `phaseShift`, in cycles, is the input for frequency modulation.
    double Next(double hertz, double phaseShift = 0);

private:
    Wave _wave;
    Random* _random;
    double _phase = 0;
};

} // namespace Sound
