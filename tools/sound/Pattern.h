#pragma once

#include "sound/Chord.h"
#include "sound/Entry.h"

namespace Sound {

constexpr std::size_t StepsPerBar = 16;

/// A note placed on the grid of sixteenths.
struct Note {
    std::size_t Step;
    std::size_t Length;
    int Key;
    bool IsSoft;
};

/// Bars of tracker notation, which repeat to fill a section of a song.
class Pattern {
public:
    explicit Pattern(const Entry& entry);

    /// The notes over a section with one chord to each bar; chord tones lie at or above the key `lowest`.
    std::vector<Note> Notes(const std::vector<Chord>& chords, int lowest) const;

private:
    std::vector<int> Keys(std::string_view word, const Chord& chord, int lowest) const;

    Entry _entry;
    std::vector<std::vector<std::string>> _bars;
};

} // namespace Sound
