/*
 * Turns a recipe entry into a playable sound layer and synthesises its notes. The constructor
 * reads the entry once, and keys left out keep the defaults of their fields. Play then works out
 * pitch, length, start and gain for each repeat, has Render build that repeat as a separate
 * signal, and mixes it into the caller's output. Render asks SemitonesAt, CutoffAt and LevelAt for
 * values by time since the note began, so those three keep no state. Playing leaves the voice
 * unchanged, but it advances the shared random generator.
 */
#include "sound/Voice.h"

#include <algorithm>
#include <map>

namespace Sound {
namespace {

constexpr Range Semitones{-60, 60};
constexpr Range Ratio{0.1, 32};
constexpr Range Strength{0, 20};

/// A decay counts as over after this many time constants, 40 dB down.
constexpr double DecayConstants = 4.6;
/// A voice without sustain is inaudible after this many decay times.
constexpr double DecaysToSilence = 1.6;
/// Pitch and cutoff move once in this many samples.
constexpr std::size_t ControlPeriod = 8;
/// How much of the gap a scattered repeat may come late.
constexpr double ScatterDelay = 0.8;

// Falls from 1 at time 0 to about 0.01 at `duration`, and goes on shrinking after that without
// reaching zero.
double Fall(double time, double duration) {
    return std::exp(-DecayConstants * time / duration);
}

struct Slot {
    double& Value;
    Range Allowed;
};

/// Reads an optional list of numbers that has one for each slot.
void ReadList(const Entry& entry, const std::string& key, std::initializer_list<Slot> slots) {
    if (!entry.Has(key)) {
        return;
    }
    const std::vector<Entry> items = entry[key].Items();
    // A list is given whole or not at all: "bend" with one number is refused, since it has two
    // slots.
    if (items.size() != slots.size()) {
        entry[key].Fail("'" + key + "' takes " + std::to_string(slots.size()) + " numbers");
    }
    auto item = items.begin();
    for (const Slot& slot : slots) {
        slot.Value = (item++)->Number(slot.Allowed);
    }
}

Oscillator::Wave ReadWave(const Entry& entry) {
    using enum Oscillator::Wave;
    static const std::map<std::string, Oscillator::Wave> Waves = {
        {"sine", Sine}, {"triangle", Triangle}, {"saw", Saw}, {"square", Square}, {"noise", Noise}};
    const auto found = Waves.find(entry.Text());
    if (found == Waves.end()) {
        // Fail must not return here, because the next statement dereferences `found`.
        entry.Fail("unknown wave '" + entry.Text() + "'");
    }
    return found->second;
}

} // namespace

Voice::Voice(const Entry& entry) {
    // Each key read by the four methods below has to be listed here too, so a new setting needs
    // both changes.
    entry.AllowOnly({"wave",    "pitch",    "ratio",    "bend",      "slide",  "vibrato", "fm",    "drive",
                     "lowpass", "bandpass", "highpass", "resonance", "gain",   "attack",  "decay", "sustain",
                     "hold",    "release",  "tremolo",  "at",        "repeat", "scatter"});
    ReadPitch(entry);
    ReadTone(entry);
    ReadEnvelope(entry);
    ReadRepeats(entry);
}

void Voice::ReadPitch(const Entry& entry) {
    entry.Optional("pitch", _pitch, Ranges::Hertz);
    entry.Optional("ratio", _ratio, Ratio);
    entry.Optional("slide", _slide, {-500, 500});
    ReadList(entry, "bend", {{_bend, Semitones}, {_bendTime, Ranges::Duration}});
    ReadList(entry, "vibrato", {{_vibrato, Semitones}, {_vibratoRate, Ranges::Hertz}});
}

void Voice::ReadTone(const Entry& entry) {
    _wave = ReadWave(entry["wave"]);
    ReadList(entry, "fm", {{_fmRatio, Ratio}, {_fmIndex, Strength}, {_fmTime, Ranges::Duration}});
    entry.Optional("drive", _drive, Strength);
    entry.Optional("resonance", _resonance, {0.3, 30});

    using enum Filter::Mode;
    for (const auto& [key, mode] : {std::pair{"lowpass", LowPass}, {"bandpass", BandPass}, {"highpass", HighPass}}) {
        if (!entry.Has(key)) {
            continue;
        }
        // The flag also tells whether an earlier pass found a filter, so a second filter key is
        // refused instead of replacing the first one's cutoffs.
        if (_isFiltered) {
            entry[key].Fail("a voice has only one filter");
        }
        _isFiltered = true;
        _filterMode = mode;
        ReadList(entry, key,
                 {{_cutoffFrom, Ranges::Hertz}, {_cutoffTo, Ranges::Hertz}, {_cutoffTime, Ranges::Duration}});
    }
}

void Voice::ReadEnvelope(const Entry& entry) {
    entry.Optional("gain", _gain, Ranges::Decibels);
    entry.Optional("attack", _attack, Ranges::Duration);
    entry.Optional("decay", _decay, Ranges::Duration);
    entry.Optional("sustain", _sustain, Ranges::Fraction);
    entry.Optional("hold", _hold, Ranges::Duration);
    entry.Optional("release", _release, Ranges::Duration);
    ReadList(entry, "tremolo", {{_tremolo, Ranges::Fraction}, {_tremoloRate, Ranges::Hertz}});
}

void Voice::ReadRepeats(const Entry& entry) {
    double count = 1;
    ReadList(entry, "repeat",
             {{count, {1, 200}},
              {_gap, Ranges::Duration},
              {_repeatSemitones, Semitones},
              {_repeatDecibels, Ranges::Decibels}});
    // The slots refer to doubles, so the count is read as one and then truncated: 2.9 gives 2
    // repeats.
    _count = static_cast<int>(count);
    entry.Optional("at", _at, Ranges::Seconds);
    entry.Optional("scatter", _scatter, Semitones);
}

void Voice::Play(Signal& output, double hertz, double hold, Random& random) const {
    // Zero stands for "not set" in both `_pitch` and `_hold`. The ratio applies to either pitch,
    // so 440 Hz at ratio 0.5 sounds at 220 Hz.
    const double pitch = (_pitch > 0 ? _pitch : hertz) * _ratio;
    double held = _hold > 0 ? _hold : hold;
    if (_sustain == 0) {
        // Without sustain the level only falls after the attack, so a long note need not be
        // rendered in full. With the default attack and decay, a 2 s hold is cut to 0.002 + 0.3 *
        // 1.6 = 0.482 s.
        held = std::min(held, _attack + _decay * DecaysToSilence);
    }

    for (int index = 0; index < _count; ++index) {
        // This draw happens even when scatter is 0, so skipping it would change what later users
        // of the generator get.
        const double semitones = index * _repeatSemitones + _scatter * random.Next();
        const double delay = _scatter != 0 && index > 0 ? ScatterDelay * std::abs(random.Next()) : 0;
        // The first note is never delayed. With `_at` 0.5 and a gap of 0.1, the third starts at
        // 0.7 s if there is no scatter.
        const std::size_t start = ToSamples(_at + (index + delay) * _gap);
        const Signal note = Render(pitch * FromSemitones(semitones), held, random);
        output.resize(std::max(output.size(), start + note.size()));
        MixInto(output, note, FromDecibels(_gain + index * _repeatDecibels), start);
    }
}

Signal Voice::Render(double hertz, double hold, Random& random) const {
    // Oscillators and filter are made anew for each note, so none of their state carries over
    // between repeats.
    Oscillator carrier(_wave, random);
    Oscillator modulator(Oscillator::Wave::Sine, random);
    Filter filter(_filterMode, _cutoffFrom, _resonance);
    Signal note(ToSamples(hold + _release));
    double frequency = hertz;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double time = ToSeconds(i);
        // Index 0 passes this test, so both values are set before the first sample uses them.
        if (i % ControlPeriod == 0) {
            frequency = hertz * FromSemitones(SemitonesAt(time));
            filter.SetCutoff(CutoffAt(time));
        }
        // The modulator follows the bent pitch, which keeps its ratio to the carrier. The index is
        // in radians and fades by `_fmTime`; dividing by 2 Pi below turns it into cycles.
        const double shift = _fmIndex > 0 ? modulator.Next(frequency * _fmRatio) * _fmIndex * Fall(time, _fmTime) : 0;
        double sample = carrier.Next(frequency, shift / (2 * Pi));
        if (_drive > 0) {
            // Drive comes before the filter, so the overtones it adds are filtered too, and before
            // the envelope, so the distortion does not depend on the note's level.
            sample = std::tanh(sample * _drive);
        }
        if (_isFiltered) {
            sample = filter.Process(sample);
        }
        note[i] = sample * LevelAt(time, hold);
    }
    return note;
}

double Voice::SemitonesAt(double time) const {
    // Only the slide grows without end, so only it is clamped: at -500 semitones a second it stops
    // at -60 after 0.12 s.
    const double travel = std::clamp(_slide * time, Semitones.Least, Semitones.Most);
    return _bend * Fall(time, _bendTime) + travel + _vibrato * std::sin(2 * Pi * _vibratoRate * time);
}

double Voice::CutoffAt(double time) const {
    // The sweep moves by equal ratios in equal times, then stays at its end: from 200 to 800 Hz in
    // 1 s, it passes 400 Hz at 0.5 s.
    return _cutoffFrom * std::pow(_cutoffTo / _cutoffFrom, std::min(time / _cutoffTime, 1.0));
}

/// Attack and release are quarter sines, so that noise fading into itself round a loop keeps its power.
double Voice::LevelAt(double time, double hold) const {
    // An attack of 0 goes straight to the decay, without dividing by it. The decay runs from 1
    // towards the sustain level: for sustain 0.5 it is at 0.505 after one decay time.
    double level =
        time < _attack ? std::sin(Pi / 2 * time / _attack) : std::lerp(_sustain, 1.0, Fall(time - _attack, _decay));
    // Release scales whatever level has been reached, so a note let go during its attack fades
    // from there without a jump.
    if (time > hold) {
        level *= std::cos(Pi / 2 * (time - hold) / _release);
    }
    if (_tremolo > 0) {
        // Tremolo only lowers the level, starting from full: a depth of 0.5 swings between 1 and
        // 0.5.
        level *= 1 - _tremolo * (1 - std::cos(2 * Pi * _tremoloRate * time)) / 2;
    }
    return level;
}

} // namespace Sound
