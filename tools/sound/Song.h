#pragma once

#include <map>

#include "sound/Instrument.h"
#include "sound/Pattern.h"

namespace Sound {

/// Plays a music recipe: its tracks follow the sections in order and are mixed to stereo.
class Song {
public:
    explicit Song(const Entry& recipe);

    /// Samples from the first beat until that beat comes round again.
    std::size_t Length() const;

    /// The mix, longer than `Length()` by the last notes' ring.
    Clip Render() const;

private:
    struct Section {
        std::string Name;
        std::vector<Chord> Chords;
    };

    void ReadSections(const Entry& recipe);
    void ReadInstruments(const Entry& holder);
    std::vector<Note> Arrange(const Entry& track) const;
    Signal Perform(const Entry& track) const;
    double TimeOf(std::size_t step) const;

    Entry _recipe;
    double _stepSeconds;
    double _swing = 0;
    std::vector<Section> _order;
    std::map<std::string, Instrument> _instruments;
};

} // namespace Sound
