#pragma once

#include "sound/Entry.h"
#include "sound/Filter.h"
#include "sound/Oscillator.h"

namespace Sound {

/// One layer of an effect or instrument: an oscillator through drive, a filter and an envelope.
class Voice {
public:
    explicit Voice(const Entry& entry);

    /// Adds one note to `output`, which grows to hold it. The voice's own pitch and hold win over the note's.
    void Play(Signal& output, double hertz, double hold, Random& random) const;

private:
    void ReadPitch(const Entry& entry);
    void ReadTone(const Entry& entry);
    void ReadEnvelope(const Entry& entry);
    void ReadRepeats(const Entry& entry);

    Signal Render(double hertz, double hold, Random& random) const;
    double SemitonesAt(double time) const;
    double CutoffAt(double time) const;
    double LevelAt(double time, double hold) const;

    double _pitch = 0;
    double _ratio = 1;
    double _bend = 0;
    double _bendTime = 1;
    double _slide = 0;
    double _vibrato = 0;
    double _vibratoRate = 0;

    Oscillator::Wave _wave = Oscillator::Wave::Sine;
    double _fmRatio = 1;
    double _fmIndex = 0;
    double _fmTime = 1;
    double _drive = 0;
    bool _isFiltered = false;
    Filter::Mode _filterMode = Filter::Mode::LowPass;
    double _cutoffFrom = 1000;
    double _cutoffTo = 1000;
    double _cutoffTime = 1;
    double _resonance = Filter::FlatResonance;

    double _gain = 0;
    double _attack = 0.002;
    double _decay = 0.3;
    double _sustain = 0;
    double _hold = 0;
    double _release = 0.03;
    double _tremolo = 0;
    double _tremoloRate = 0;

    double _at = 0;
    int _count = 1;
    double _gap = 0;
    double _repeatSemitones = 0;
    double _repeatDecibels = 0;
    double _scatter = 0;
};

} // namespace Sound
