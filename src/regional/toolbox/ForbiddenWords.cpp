/*
 * Decides whether a name contains a listed word. Load fills a set, kept for the run, from a text
 * resource, and isForbidden calls it first, so callers need no set-up. Entries and names go
 * through the same folding into capitals without whitespace, which is what makes a plain
 * comparison of code points enough. CheckedName puts a substitute in place of a forbidden name.
 */
#include "regional/toolbox/ForbiddenWords.h"

#include <sstream>

#include "host/Host.h"
#include "host/widgets/Utf8.h"

namespace Orvo {
namespace {

constexpr std::string_view ResourcePath = "ForbiddenWords";
constexpr std::string_view CommentMark = "--";
constexpr std::string_view Separator = "、";

// Covers spaces beyond ASCII too, such as the no-break space 0xA0 and the ideographic space
// 0x3000, so they cannot split a word.
bool IsWhitespace(char32_t character) {
    return (character >= 0x09 && character <= 0x0D) || character == 0x20 || character == 0x85 || character == 0xA0 ||
           character == 0x1680 || (character >= 0x2000 && character <= 0x200A) || character == 0x2028 ||
           character == 0x2029 || character == 0x202F || character == 0x205F || character == 0x3000;
}

/// Small letters that have a capital, as runs: every letter of a run, or every other one from its first, is its capital
/// plus `toCapital`.
struct SmallLetters {
    char32_t first;
    char32_t last;
    int toCapital;
    char32_t step = 1;
};

// In a run with step 1 every code point counts: 0x61 - 32 = 0x41, "a" to "A". With step 2 small
// letters and capitals alternate: 0x101 becomes 0x100, while 0x102 lies at an odd distance from
// the first and is left alone, being a capital already.
constexpr SmallLetters SmallLetterRuns[]{
    // Latin
    {0x61, 0x7A, -32},
    {0xB5, 0xB5, 743},
    {0xE0, 0xF6, -32},
    {0xF8, 0xFE, -32},
    {0xFF, 0xFF, 121},
    {0x101, 0x12F, -1, 2},
    {0x133, 0x137, -1, 2},
    {0x13A, 0x148, -1, 2},
    {0x14B, 0x177, -1, 2},
    {0x17A, 0x17E, -1, 2},
    {0x1CE, 0x1DC, -1, 2},
    {0x1DF, 0x1EF, -1, 2},
    {0x1F9, 0x21F, -1, 2},
    {0x223, 0x233, -1, 2},
    {0x247, 0x24F, -1, 2},
    {0x1E01, 0x1E95, -1, 2},
    {0x1EA1, 0x1EFF, -1, 2},
    // Greek
    {0x3AC, 0x3AC, -38},
    {0x3AD, 0x3AF, -37},
    {0x3B1, 0x3C1, -32},
    {0x3C2, 0x3C2, -31},
    {0x3C3, 0x3CB, -32},
    {0x3CC, 0x3CC, -64},
    {0x3CD, 0x3CE, -63},
    {0x3D9, 0x3EF, -1, 2},
    // Cyrillic
    {0x430, 0x44F, -32},
    {0x450, 0x45F, -80},
    {0x461, 0x481, -1, 2},
    {0x48B, 0x4BF, -1, 2},
    {0x4C2, 0x4CE, -1, 2},
    {0x4CF, 0x4CF, -15},
    {0x4D1, 0x52F, -1, 2},
    // Armenian, Roman numerals, circled letters, Glagolitic, full-width Latin, Deseret
    {0x561, 0x586, -48},
    {0x2170, 0x217F, -16},
    {0x24D0, 0x24E9, -26},
    {0x2C30, 0x2C5F, -48},
    {0xFF41, 0xFF5A, -32},
    {0x10428, 0x1044F, -40},
};

char32_t Capital(char32_t character) {
    for (const SmallLetters& run : SmallLetterRuns) {
        if (character >= run.first && character <= run.last && (character - run.first) % run.step == 0) {
            // Most offsets are negative, so the sum is made with signed numbers.
            return static_cast<char32_t>(static_cast<int>(character) + run.toCapital);
        }
    }
    // Capitals, digits and scripts without case, such as Chinese, pass unchanged.
    return character;
}

/// In capitals and without whitespace, so that case and spacing do not count.
std::u32string Folded(std::string_view text) {
    std::u32string folded;
    while (!text.empty()) {
        // TakeCharacter also removes the character from the front of the view, which is what
        // brings the loop to its end.
        if (const char32_t character = Host::Utf8::TakeCharacter(text); !IsWhitespace(character)) {
            folded += Capital(character);
        }
    }
    return folded;
}

} // namespace

void ForbiddenWords::Load() {
    auto& words = Host::PerRun<ForbiddenWords>()._words;
    // The resource is looked up only while the set is empty; a null pointer therefore means either
    // a list that is already loaded or no resource, and both end here.
    const auto* resource = words.empty() ? Host::Resources::Load<Host::TextAsset>(ResourcePath) : nullptr;
    if (!resource) {
        return;
    }
    std::istringstream lines(resource->Text());
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(CommentMark)) {
            continue;
        }
        for (std::size_t begin = 0; begin < line.size();) {
            // The last word of a line has no separator after it, so the end falls back to the
            // line's length. The separator takes three bytes in UTF-8: "ab、cd" gives 0 to 2, then
            // 5 to 7, and the next begin, 10, ends the loop.
            const std::size_t end = std::min(line.find(Separator, begin), line.size());
            words.insert(Folded(std::string_view(line).substr(begin, end - begin)));
            begin = end + Separator.size();
        }
    }
    // Blank pieces, as between two separators in a row, fold to an empty entry. An empty string is
    // found in every name, so leaving it in would forbid them all.
    words.erase(std::u32string());
}

bool ForbiddenWords::isForbidden(std::string_view word) {
    Load();
    const std::u32string folded = Folded(word);
    // An entry counts anywhere inside the name: with "bad" on the list, "x B a D y" folds to
    // "XBADY" and is forbidden.
    return std::ranges::any_of(Host::PerRun<ForbiddenWords>()._words,
                               [&](const std::u32string& entry) { return folded.find(entry) != std::u32string::npos; });
}

std::string ForbiddenWords::CheckedName(std::string_view name, std::string_view nameWhileForbiden) {
    return std::string(isForbidden(name) ? nameWhileForbiden : name);
}

} // namespace Orvo
