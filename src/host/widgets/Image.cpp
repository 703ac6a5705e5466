/*
 * Paints a rectangle as a flat colour, a whole picture or a nine-slice grid. Paint first turns the
 * fill amount into half-planes that cut the drawing, then runs the same painting code within them,
 * so each kind of picture can be partly filled.
 */
#include "host/widgets/Image.h"

#include "host/content/Fields.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/paint/Painter.h"

namespace Host {
namespace {

/// What lies behind a clock's hand that has made this fraction of a turn, by up to half a turn.
HalfPlane BehindHand(const Vec2& centre, float turn) {
    // The second vector points into the half that is kept. At a quarter turn the hand points right
    // and the vector is (0, 1), which keeps what lies above the centre.
    const float angle = 2 * Pi * turn;
    return {centre, {-std::cos(angle), std::sin(angle)}};
}

// The cut stands at right angles to the fill's axis, so only that axis of the point matters. Left
// with 0.25 cuts at 75% of the width and keeps the right quarter.
HalfPlane FilledPart(const Rect& rect, Image::Fill fill, float amount) {
    const bool isUpright = fill == Image::Fill::Up || fill == Image::Fill::Down;
    const bool isReversed = fill == Image::Fill::Left || fill == Image::Fill::Down;
    const Vec2 axis = isUpright ? Vec2(0, 1) : Vec2(1, 0);
    return {rect.At(Vec2(isReversed ? 1 - amount : amount)), isReversed ? axis : -axis};
}

} // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("fit", _fit);
    fields.Optional("borderScale", _borderScale);
    fields.Optional("fill", _fill);
}

void Image::Paint(Painter& painter) {
    const Rect rect = GetRectTransform().LocalRect();
    if (Alpha() <= 0 || _fillAmount <= 0 || rect.IsEmpty()) {
        return;
    }

    const auto paintWithin = [&](std::initializer_list<HalfPlane> cuts) {
        painter.SetCuts(cuts);
        if (!_sprite) {
            painter.Fill(rect, GetColor());
        } else if (_sprite->IsSliced()) {
            PaintSliced(painter, rect);
        } else {
            PaintWhole(painter, rect);
        }
    };

    const Vec2 centre = rect.Centre();
    if (_fillAmount >= 1) {
        paintWithin({});
    } else if (_fill != Fill::Radial) {
        paintWithin({FilledPart(rect, _fill, _fillAmount)});
    } else {
        // Two cuts leave at most half a turn, so a larger amount needs a second pass for the left
        // half. At 0.75 the first pass paints the right half and the second the lower left
        // quarter.
        paintWithin({BehindHand(centre, 0.5f), BehindHand(centre, std::min(_fillAmount, 0.5f))});
        if (_fillAmount > 0.5f) {
            paintWithin({BehindHand(centre, 1), BehindHand(centre, _fillAmount)});
        }
    }
}

void Image::PaintWhole(Painter& painter, const Rect& rect) const {
    // For a 100 by 100 sprite in a 200 by 100 rectangle the ratio is (2, 1). Contain takes scale 1
    // and draws 100 by 100 in the middle; Cover takes 2 and shows the middle half of the picture's
    // height. Stretch uses the scale only to ask for the patch.
    const Vec2 ratio = rect.Size() / _sprite->Size();
    const float scale = _fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Patch patch = painter.PatchOf(*_sprite, scale);
    switch (_fit) {
    case Fit::Contain:
        painter.Draw(Rect::Around(rect.Centre(), _sprite->Size() * scale), patch, GetColor());
        break;
    case Fit::Cover:
        painter.Draw(rect, patch.Part(Rect::Around(Vec2(0.5f), ratio / scale)), GetColor());
        break;
    case Fit::Stretch:
        painter.Draw(rect, patch, GetColor());
        break;
    }
}

void Image::PaintSliced(Painter& painter, const Rect& rect) const {
    const Vec4 border = _sprite->Border();
    const Vec2 lower(border.x, border.w);
    const Vec2 upper(border.z, border.y);
    // Borders that do not fit shrink alike in both directions, so that round corners stay round.
    const Vec2 room = rect.Size() / glm::max(lower + upper, Vec2(TinyLength));
    // With borders of 20 on every side and a rectangle 30 wide and 100 high, the room is 0.75 and
    // 2.5, so at a border scale of 1 the corners become 15 wide and the middle column has no
    // width.
    const float scale = std::min({_borderScale, room.x, room.y});

    const Patch patch = painter.PatchOf(*_sprite, _borderScale);
    // Both arrays hold the same four grid lines, once in the rectangle and once as fractions of
    // the picture, so one cell index picks matching pieces.
    const std::array places{rect.min, rect.min + lower * scale, rect.max - upper * scale, rect.max};
    const std::array parts{Vec2(0), lower / _sprite->Size(), 1.0f - upper / _sprite->Size(), Vec2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const auto cell = [x, y](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            painter.Draw(cell(places), patch.Part(cell(parts)), GetColor());
        }
    }
}

} // namespace Host
