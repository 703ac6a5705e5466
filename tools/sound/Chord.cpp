/*
 * Turns written notes and chord symbols into key numbers, and keys into frequencies. Both parsers
 * first strip a pitch class from the front of the text and then judge what is left, an octave
 * digit or a chord quality. A parsed chord keeps its root as a bare pitch class, which gets an
 * octave only when Degree or Voicing folds it above a given key.
 */
#include "sound/Chord.h"

#include <map>

#include "sound/Instrument.h"

namespace Sound {
namespace {

constexpr int Octave = 12;
constexpr int ConcertKey = 69;

/// Takes a letter and its sharp or flat off the front of `text`; gives the semitones above C.
std::optional<int> TakePitchClass(std::string_view& text) {
    constexpr std::array Letters = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < 'A' || text[0] > 'G') {
        return std::nullopt;
    }
    const int natural = Letters[static_cast<std::size_t>(text[0] - 'A')];
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental != 0 ? 1 : 0);
    return natural + accidental;
}

int FoldAbove(int pitchClass, int lowest) {
    // The inner remainder can be negative, so an octave is added before the second one: pitch
    // class 9 above key 52 gives -43, -7, 5 and so key 57.
    return lowest + ((pitchClass - lowest) % Octave + Octave) % Octave;
}

} // namespace

std::optional<int> ParseKey(std::string_view name) {
    const std::optional<int> pitchClass = TakePitchClass(name);
    if (!pitchClass || name.size() != 1 || name[0] < '0' || name[0] > '8') {
        return std::nullopt;
    }
    // C4 gives 0 + 5 * 12 = 60.
    return *pitchClass + (name[0] - '0' + 1) * Octave;
}

double KeyToHertz(int key) {
    return Instrument::ConcertPitch * FromSemitones(key - ConcertKey);
}

std::optional<Chord> Chord::Parse(std::string_view symbol) {
    static const std::map<std::string_view, Intervals> Qualities = {{"", {0, 4, 7, 12}},     {"m", {0, 3, 7, 12}},
                                                                    {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
                                                                    {"maj7", {0, 4, 7, 11}}, {"m7b5", {0, 3, 6, 10}}};
    const std::optional<int> root = TakePitchClass(symbol);
    const auto quality = Qualities.find(symbol);
    if (!root || quality == Qualities.end()) {
        return std::nullopt;
    }
    return Chord(*root, quality->second);
}

std::optional<int> Chord::Degree(char degree, int lowest) const {
    const std::size_t index = std::string_view("13578").find(degree);
    if (index == std::string_view::npos) {
        return std::nullopt;
    }
    // Index 4, for degree 8, lies past the four intervals and stands for the octave.
    return FoldAbove(_root, lowest) + (index < _intervals.size() ? _intervals[index] : Octave);
}

std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> keys;
    for (const int interval : _intervals) {
        // An octave would fold onto the root and double it, so a triad gives three keys.
        if (interval < Octave) {
            keys.push_back(FoldAbove(_root + interval, lowest));
        }
    }
    return keys;
}

} // namespace Sound
