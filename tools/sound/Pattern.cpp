/*
 * Reads bars of words once and turns them into timed notes against a section's chords. The
 * constructor splits the text at "|" and checks that each bar divides the sixteen steps evenly.
 * Notes then repeats the bars over the chords and asks Keys what each word sounds. The entry is
 * kept because unknown notes and ill-fitting sections show up only at that point.
 */
#include "sound/Pattern.h"

#include <fmt/format.h>

namespace Sound {

Pattern::Pattern(const Entry& entry) : _entry(entry), _bars(1) {
    for (const std::string& word : entry.Words()) {
        if (word == "|") {
            _bars.emplace_back();
        } else {
            _bars.back().push_back(word);
        }
    }
    for (std::size_t bar = 0; bar < _bars.size(); ++bar) {
        // The empty test comes first, as a remainder by 0 is undefined.
        if (_bars[bar].empty() || StepsPerBar % _bars[bar].size() != 0) {
            entry.Fail(fmt::format("bar {} has {} steps, not 1, 2, 4, 8 or 16", bar + 1, _bars[bar].size()));
        }
    }
}

std::vector<Note> Pattern::Notes(const std::vector<Chord>& chords, int lowest) const {
    if (chords.size() % _bars.size() != 0) {
        _entry.Fail(fmt::format("{} bars do not fit a section of {}", _bars.size(), chords.size()));
    }
    std::vector<Note> notes;
    // Notes from this index on were started by the latest word and grow with each "-", across bar
    // lines too. After a rest there are none, so the rest just lasts longer.
    std::size_t firstSounding = 0;
    std::size_t step = 0;
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const std::vector<std::string>& words = _bars[bar % _bars.size()];
        const std::size_t length = StepsPerBar / words.size();
        for (std::string_view word : words) {
            if (word == "-") {
                for (std::size_t i = firstSounding; i < notes.size(); ++i) {
                    notes[i].Length += length;
                }
            } else {
                firstSounding = notes.size();
                const bool isSoft = word.ends_with('_');
                word.remove_suffix(isSoft ? 1 : 0);
                for (const int key : Keys(word, chords[bar], lowest)) {
                    notes.push_back({step, length, key, isSoft});
                }
            }
            step += length;
        }
    }
    return notes;
}

std::vector<int> Pattern::Keys(std::string_view word, const Chord& chord, int lowest) const {
    if (word == ".") {
        return {};
    }
    if (word == "x") {
        return {lowest};
    }
    if (word == "c") {
        return chord.Voicing(lowest);
    }
    // One character is a chord degree; longer words such as C4 are fixed keys that ignore the
    // chord and `lowest`.
    const std::optional<int> key = word.size() == 1 ? chord.Degree(word[0], lowest) : ParseKey(word);
    if (!key) {
        _entry.Fail(fmt::format("unknown note '{}'", word));
    }
    return {*key};
}

} // namespace Sound
