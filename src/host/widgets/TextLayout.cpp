/*
 * Decodes a text into letters, breaks them into lines, shrinks the font until the block fits and
 * then places each letter on its baseline. Line widths and heights are in multiples of the font
 * size, so a size change rescales them without measuring again.
 */
#include "host/widgets/TextLayout.h"

#include <limits>

#include "host/engine/PerRun.h"
#include "host/widgets/Utf8.h"
#include "host/widgets/paint/Font.h"

namespace Host {
namespace {

// In multiples of the font size.
constexpr float LineHeight = 1.12f;
/// From the top of a line: it puts Chinese characters and capitals in the middle.
constexpr float BaselineDepth = 0.93f;

constexpr float ShrinkStep = 0.93f;
constexpr float SmallestWrappedSize = 12;

constexpr char32_t FirstIdeograph = 0x2E80;
constexpr std::u32string_view NeverFirst = U"，。！？：；、）》”,.!?:;) ";

// Allows a break after a space or beside an ideograph. A space may not start a line either, so it
// stays at the end of the line before.
bool CanBreakBetween(char32_t before, char32_t after) {
    const bool isWordEnd = before == U' ' || before >= FirstIdeograph || after >= FirstIdeograph;
    return isWordEnd && NeverFirst.find(after) == std::u32string_view::npos;
}

} // namespace

void TextLayout::Arrange(std::string_view text, const TextStyle& style, const Rect& rect) {
    _letters.clear();
    while (!text.empty()) {
        _letters.push_back({Utf8::TakeCharacter(text), {}, 0});
    }

    const Vec2 room = rect.Size();
    _fontSize = style.size;
    Vec2 block = BreakLines(style.wrap ? room.x / _fontSize : std::numeric_limits<float>::max(), style.laterLines);
    const auto fittingSize = [&] { return std::min(room.x / std::max(block.x, TinyLength), room.y / block.y); };
    // A smaller font fits more letters on a line and so moves the breaks, which is why the size is
    // found in steps. The line after the loop shrinks once more with the breaks fixed, and may go
    // below the smallest wrapped size.
    while (style.wrap && fittingSize() < _fontSize && _fontSize > SmallestWrappedSize) {
        _fontSize *= ShrinkStep;
        block = BreakLines(room.x / _fontSize, style.laterLines);
    }
    _fontSize = std::min(_fontSize, fittingSize());

    Font& font = PerRun<Font>();
    // With 100 of room and a block 60 high, an alignment of 0.5 starts 20 below the top.
    float lineTop = rect.max.y - (room.y - block.y * _fontSize) * (1 - style.align.y);
    for (const Line& line : _lines) {
        const float size = line.share * _fontSize;
        Vec2 pen(rect.min.x + (room.x - line.width * _fontSize) * style.align.x, lineTop - BaselineDepth * size);
        for (Letter& letter : std::span(_letters).subspan(line.begin, line.end - line.begin)) {
            letter.origin = pen;
            letter.size = size;
            pen.x += font.Advance(letter.character) * size;
        }
        lineTop -= LineHeight * size;
    }
    // Has to come last: the lines index into _letters, and spaces must first move the pen.
    std::erase_if(_letters, [](const Letter& letter) { return letter.character <= U' '; });
}

Vec2 TextLayout::BreakLines(float maxWidth, float laterLines) {
    Font& font = PerRun<Font>();
    _lines.clear();
    float widest = 0;
    float height = 0;
    float share = 1;
    for (std::size_t next = 0; next < _letters.size();) {
        Line line{next, next, 0, share};
        Line upToLastBreak = line;
        for (float advanced = 0; line.end < _letters.size(); ++line.end) {
            const char32_t character = _letters[line.end].character;
            if (character == U'\n') {
                ++line.end;
                share = laterLines;
                break;
            }
            if (line.end > line.begin && CanBreakBetween(_letters[line.end - 1].character, character)) {
                // Remembers the line as it stood before this character. With a limit of 3 and
                // letters 1 wide, "ab cd" overflows at c and falls back to "ab " with a width of
                // 2.
                upToLastBreak = line;
            }
            advanced += font.Advance(character) * share;
            // A space moves the next letter along but neither widens the line nor makes it break,
            // so trailing spaces do not disturb the alignment.
            if (character == U' ') {
                continue;
            }
            // A word without an earlier break stays on its line, however wide, and is left to the
            // shrinking in Arrange.
            if (advanced > maxWidth && upToLastBreak.end > line.begin) {
                line = upToLastBreak;
                break;
            }
            line.width = advanced;
        }
        _lines.push_back(line);
        widest = std::max(widest, line.width);
        height += LineHeight * line.share;
        next = line.end;
    }
    // At least one line high even for an empty text, since Arrange divides by this height.
    return {widest, std::max(height, LineHeight)};
}

} // namespace Host
