#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "host/widgets/Rect.h"

namespace Host {

struct TextStyle {
    /// The height of a Chinese character, in canvas units.
    float size = 48;
    /// Where the text sits in its rectangle, as fractions.
    Vec2 align{0.5f};
    bool wrap = false;
    /// The lines after the first line break are drawn at this share of the size: an English line under a Chinese one.
    float laterLines = 1;
};

/// Breaks a text into lines and gives every character its place.
class TextLayout {
public:
    struct Letter {
        char32_t character;
        /// On the baseline.
        Vec2 origin;
        float size;
    };

    void Arrange(std::string_view text, const TextStyle& style, const Rect& rect);

    std::span<const Letter> Letters() const { return _letters; }
    /// The size of the first line after shrinking.
    float FontSize() const { return _fontSize; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
        /// Of the font size.
        float share;
    };

    /// Gives the size of the block. Both are in multiples of the font size.
    Vec2 BreakLines(float maxWidth, float laterLines);

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    float _fontSize = 0;
};

} // namespace Host
