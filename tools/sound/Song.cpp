/*
 * Plays a song from its recipe: sections of chords in order, instruments by name, and tracks that
 * lay patterns over the sections. The constructor reads tempo, sections and instruments; Render
 * reads the tracks, and for each one Perform has Arrange place the notes and mixes them into one
 * channel. Render levels that channel, pans it into the stereo mix and feeds the echo and reverb
 * sends, which are applied once after the last track. Positions are counted in steps until TimeOf
 * turns them into seconds.
 */
#include "sound/Song.h"

#include "sound/Ambience.h"
#include "sound/Mastering.h"

namespace Sound {
namespace {

constexpr double StepsPerBeat = 4;
constexpr double SecondsPerMinute = 60;
constexpr double RingSeconds = 4;
constexpr double EchoSteps = 3;
constexpr double SoftGain = 0.45;
/// The share of its steps for which a note is held, which leaves a breath before the next.
constexpr double Gate = 0.88;
constexpr int MiddleC = 60;
/// Tracks are balanced by their loudest stretch of this many seconds.
constexpr double BalanceWindow = 1.5;

} // namespace

// At a tempo of 120 a step lasts 60 / 120 / 4 = 0.125 seconds.
Song::Song(const Entry& recipe)
    : _recipe(recipe), _stepSeconds(SecondsPerMinute / recipe["tempo"].Number({40, 240}) / StepsPerBeat) {
    recipe.Optional("swing", _swing, {0, 0.5});
    ReadSections(recipe);
    if (recipe.Has("include")) {
        const std::filesystem::path file = recipe.File().parent_path() / recipe["include"].Text();
        if (!std::filesystem::is_regular_file(file)) {
            recipe["include"].Fail("there is no file " + file.string());
        }
        ReadInstruments(Entry::Load(file));
    }
    // Read after the include, so that an instrument of the same name here replaces the included
    // one.
    if (recipe.Has("instruments")) {
        ReadInstruments(recipe["instruments"]);
    }
}

void Song::ReadSections(const Entry& recipe) {
    // A name that occurs twice in the order gives two sections with the same chords.
    for (const std::string& name : recipe["order"].Words()) {
        const Entry symbols = recipe["chords"][name];
        Section section{name, {}};
        for (const std::string& symbol : symbols.Words()) {
            const std::optional<Chord> chord = Chord::Parse(symbol);
            if (!chord) {
                symbols.Fail("unknown chord '" + symbol + "'");
            }
            section.Chords.push_back(*chord);
        }
        _order.push_back(std::move(section));
    }
}

void Song::ReadInstruments(const Entry& holder) {
    for (const auto& [name, voices] : holder.Members()) {
        _instruments.insert_or_assign(name, Instrument(voices));
    }
}

std::size_t Song::Length() const {
    std::size_t bars = 0;
    for (const Section& section : _order) {
        bars += section.Chords.size();
    }
    // Whole bars end on an even step, so swing does not alter the length.
    return ToSamples(TimeOf(bars * StepsPerBar));
}

Clip Song::Render() const {
    // Leaves room for notes and effects to ring past the last bar.
    const Signal silence(Length() + ToSamples(RingSeconds));
    Clip mix(2, silence);
    Signal echoSend = silence;
    Signal reverbSend = silence;
    for (const Entry& track : _recipe["tracks"].Items()) {
        track.AllowOnly({"instrument", "level", "pan", "echo", "reverb", "lowest", "play"});
        double level = 0;
        double pan = 0;
        double echo = 0;
        double reverb = 0;
        track.Optional("level", level, Ranges::Decibels);
        track.Optional("pan", pan, {-1, 1});
        track.Optional("echo", echo, Ranges::Fraction);
        track.Optional("reverb", reverb, Ranges::Fraction);

        const Signal signal = Perform(track);
        const double loudness = Loudness({&signal, 1}, BalanceWindow);
        if (loudness <= SilentLoudness) {
            track.Fail("this track is silent");
        }
        // Taking off the measured loudness makes equal levels sound about equally loud, whatever
        // the instruments.
        const double gain = FromDecibels(level - loudness);
        // The squares of the two pan factors add up to 2, so the power stays even: the centre
        // gives 1 and 1, full right 0 and 1.41.
        MixInto(mix[0], signal, gain * std::sqrt(1 - pan));
        MixInto(mix[1], signal, gain * std::sqrt(1 + pan));
        MixInto(echoSend, signal, gain * echo);
        MixInto(reverbSend, signal, gain * reverb);
    }
    double room = 1;
    _recipe.Optional("room", room, RoomSeconds);
    AddEcho(mix, echoSend, EchoSteps * _stepSeconds);
    AddReverb(mix, reverbSend, room);
    return mix;
}

std::vector<Note> Song::Arrange(const Entry& track) const {
    // Empty only if the key is given but cannot be parsed.
    const std::optional<int> lowest = track.Has("lowest") ? ParseKey(track["lowest"].Text()) : MiddleC;
    if (!lowest) {
        track["lowest"].Fail("expected a note such as E2");
    }

    std::map<std::string, Pattern> patterns;
    for (const auto& [sections, bars] : track["play"].Members()) {
        // A key such as "AB" gives the same bars to sections A and B.
        for (const char letter : sections) {
            const std::string name(1, letter);
            if (!_recipe["chords"].Has(name)) {
                bars.Fail("unknown section '" + name + "'");
            }
            if (!patterns.emplace(name, Pattern(bars)).second) {
                bars.Fail("section '" + name + "' is given twice");
            }
        }
    }

    std::vector<Note> notes;
    std::size_t firstStep = 0;
    for (const Section& section : _order) {
        if (const auto pattern = patterns.find(section.Name); pattern != patterns.end()) {
            for (Note note : pattern->second.Notes(section.Chords, *lowest)) {
                note.Step += firstStep;
                notes.push_back(note);
            }
        }
        // Advances past a section the track does not play too, which becomes a rest of the right
        // length.
        firstStep += section.Chords.size() * StepsPerBar;
    }
    return notes;
}

Signal Song::Perform(const Entry& track) const {
    const Entry name = track["instrument"];
    const auto instrument = _instruments.find(name.Text());
    if (instrument == _instruments.end()) {
        name.Fail("unknown instrument '" + name.Text() + "'");
    }

    Signal signal(Length() + ToSamples(RingSeconds));
    // Notes with the same key and length share one sound; a new map entry is empty, which marks a
    // sound not yet played. Softness is no part of the key, since it is only a gain at mixing.
    std::map<std::pair<int, std::size_t>, Signal> played;
    for (const Note& note : Arrange(track)) {
        Signal& sound = played[{note.Key, note.Length}];
        if (sound.empty()) {
            sound =
                instrument->second.Play(KeyToHertz(note.Key), static_cast<double>(note.Length) * _stepSeconds * Gate);
        }
        MixInto(signal, sound, note.IsSoft ? SoftGain : 1, ToSamples(TimeOf(note.Step)));
    }
    return signal;
}

double Song::TimeOf(std::size_t step) const {
    // Only odd steps are delayed: with a swing of 0.5, step 1 falls at 1.5 steps while step 2
    // stays at 2.
    return (static_cast<double>(step) + (step % 2 == 1 ? _swing : 0)) * _stepSeconds;
}

} // namespace Sound
