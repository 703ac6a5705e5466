#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace Sound {

/// Keys count semitones, with middle C (C4) at 60.
std::optional<int> ParseKey(std::string_view name);
double KeyToHertz(int key);

/// The harmony of one bar, from which accompanying tracks take their notes.
class Chord {
public:
    /// Reads a symbol such as "F#m7".
    static std::optional<Chord> Parse(std::string_view symbol);

    /// Degree 1, 3, 5, 7 or 8 over the chord's first root at or above the key `lowest`.
    std::optional<int> Degree(char degree, int lowest) const;

    /// Every tone, folded into the octave from `lowest` up, which keeps chord changes smooth.
    std::vector<int> Voicing(int lowest) const;

private:
    /// Root, third, fifth and seventh; a triad has the octave for its seventh.
    using Intervals = std::array<int, 4>;

    Chord(int root, Intervals intervals) : _root(root), _intervals(intervals) {}

    int _root;
    Intervals _intervals;
};

} // namespace Sound
