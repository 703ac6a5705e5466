#pragma once

#include <string>
#include <string_view>

#include "host/widgets/Anchors.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/TextLayout.h"

namespace Host {

/// UTF-8 text with an outline and a drop shadow. It shrinks until it fits its rectangle.
class Text final : public Graphic {
public:
    /// Fields: text, size, align, wrap, laterLines, outline, and those of Graphic.
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// Shows a plain integer.
    void SetNumber(int number);

    void Paint(Painter& painter) override;
    /// The letters as they are drawn in the rectangle.
    const TextLayout& Layout();

    /// The characters of a text that the font cannot draw.
    static std::string MissingGlyphs(std::string_view text);

private:
    std::string _text;
    TextStyle _style;
    Color _outline = Color::FromHex(0x1B2140);

    TextLayout _layout;
    Rect _laidOutIn;
    bool _isLaidOut = false;
};

} // namespace Host
