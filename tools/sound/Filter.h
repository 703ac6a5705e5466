#pragma once

#include "sound/Signal.h"

namespace Sound {

/// A two-pole state-variable filter that stays stable while its cutoff sweeps.
class Filter {
public:
    enum class Mode { LowPass, BandPass, HighPass };
    static constexpr double FlatResonance = 0.707;

    Filter(Mode mode, double cutoff, double resonance = FlatResonance) : _mode(mode), _damping(1 / resonance) {
        SetCutoff(cutoff);
    }

    void SetCutoff(double hertz) {
        _slope = std::tan(Pi * hertz / SampleRate);
        _scale = 1 / (1 + _slope * (_slope + _damping));
    }

    double Process(double input) {
        const double high = (input - (_damping + _slope) * _bandState - _lowState) * _scale;
        const double band = _slope * high + _bandState;
        const double low = _slope * band + _lowState;
        _bandState = _slope * high + band + Bias;
        _lowState = _slope * band + low;
        return _mode == Mode::LowPass ? low : _mode == Mode::HighPass ? high : band * _damping;
    }

    void Process(Signal& signal) {
        for (double& sample : signal) {
            sample = Process(sample);
        }
    }

private:
    /// Keeps the state out of the denormal numbers, which are very slow, while the input is silent.
    static constexpr double Bias = 1e-20;

    Mode _mode;
    double _damping;
    double _slope = 0;
    double _scale = 0;
    double _bandState = 0;
    double _lowState = 0;
};

} // namespace Sound
