/*
 * Holds a text and its style, and arranges the letters only when they are needed. SetText marks
 * the layout stale, and Layout arranges again if that mark is set or the rectangle has changed.
 * Paint then writes the same letters in up to two layers.
 */
#include "host/widgets/Text.h"

#include <fmt/format.h>

#include "host/content/Fields.h"
#include "host/engine/PerRun.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Utf8.h"
#include "host/widgets/paint/Font.h"
#include "host/widgets/paint/Painter.h"

namespace Host {

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("size", _style.size);
    if (Anchors align; fields.Optional("align", align)) {
        _style.align = align.min;
    }
    fields.Optional("wrap", _style.wrap);
    fields.Optional("laterLines", _style.laterLines);
    fields.Optional("outline", _outline);
}

void Text::SetText(std::string_view text) {
    // Setting the same text again, even every frame, costs no new layout.
    if (text != _text) {
        _text = text;
        _isLaidOut = false;
    }
}

void Text::SetNumber(int number) {
    SetText(fmt::format_int(number).c_str());
}

void Text::Paint(Painter& painter) {
    if (Alpha() <= 0 || _text.empty() || GetRectTransform().LocalRect().IsEmpty()) {
        return;
    }
    Layout();
    // Every outline goes first, or one would cut into the letter before it.
    if (_outline.a > 0) {
        // The outline has its own alpha, multiplied by the widget's so that it fades together with
        // the face.
        painter.Write(_layout, GlyphLayer::Outline, _outline.WithAlpha(_outline.a * Alpha()));
    }
    painter.Write(_layout, GlyphLayer::Face, GetColor());
}

const TextLayout& Text::Layout() {
    const Rect rect = GetRectTransform().LocalRect();
    if (!_isLaidOut || rect != _laidOutIn) {
        _layout.Arrange(_text, _style, rect);
        _laidOutIn = rect;
        _isLaidOut = true;
    }
    return _layout;
}

std::string Text::MissingGlyphs(std::string_view text) {
    std::string missing;
    while (!text.empty()) {
        // TakeCharacter shortens the text from the front, so the difference in length is the
        // character's byte count: from 5 bytes to 2 means the first 3 are copied. A missing
        // character that occurs twice is listed twice.
        const std::string_view rest = text;
        const char32_t character = Utf8::TakeCharacter(text);
        if (character != U'\n' && !PerRun<Font>().Has(character)) {
            missing += rest.substr(0, rest.size() - text.size());
        }
    }
    return missing;
}

} // namespace Host
