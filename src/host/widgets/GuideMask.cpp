/*
 * Shades the mask's own rectangle except for its openings. Show stores the targets, and Measure
 * turns their screen bounds into rectangles in the mask's own space. Painting and touch testing
 * both read that one list, so what looks open also lets the finger through.
 */
#include "host/widgets/GuideMask.h"

#include "host/widgets/Canvas.h"
#include "host/widgets/paint/Painter.h"

namespace Host {

GuideMask& GuideMask::Create(int sortOrder, const Color& color) {
    Object& object = Object::Create("GuideMask");
    object.Add<Canvas>().SetSortOrder(sortOrder);
    auto& mask = object.Add<GuideMask>();
    mask._color = color;
    return mask;
}

void GuideMask::Show(std::vector<Ref<RectTransform>> targets, std::vector<Ref<Object>> contents,
                     const std::vector<Ref<RectTransform>>& appendTargets, bool autoRefresh) {
    _targets = std::move(targets);
    _targets.insert(_targets.end(), appendTargets.begin(), appendTargets.end());
    _contents = std::move(contents);
    for (const auto& content : _contents) {
        if (content) {
            content->SetActive(true);
        }
    }
    _autoRefresh = autoRefresh;
    Measure();
}

void GuideMask::Hide() {
    for (const auto& content : _contents) {
        if (content) {
            content->SetActive(false);
        }
    }
    GetObject().SetActive(false);
    GetObject().Destroy();
}

void GuideMask::Paint(Painter& painter) {
    PaintAround(painter, GetRectTransform().LocalRect(), 0);
}

bool GuideMask::TakesTouchAt(const Vec2& point) const {
    return std::ranges::none_of(_openings, [&](const Rect& opening) { return opening.Contains(point); });
}

void GuideMask::OnLateUpdate() {
    if (_autoRefresh) {
        Measure();
    }
}

void GuideMask::Measure() {
    const RectTransform& own = GetRectTransform();
    _openings.clear();
    for (const auto& target : _targets) {
        if (target) {
            const Rect onScreen = target->ScreenRect();
            _openings.push_back({own.ScreenToLocal(onScreen.min), own.ScreenToLocal(onScreen.max)});
        }
    }
}

// Splits the area into strips below, above, left and right of one opening, and passes each on to
// the next opening. The strips do not overlap, so a translucent colour is laid down once. In an
// area from (0, 0) to (100, 100), an opening from (20, 30) to (40, 60) leaves side strips at x 0
// to 20 and 40 to 100, for y 30 to 60.
void GuideMask::PaintAround(Painter& painter, const Rect& area, std::size_t firstOpening) const {
    if (area.IsEmpty() || firstOpening == _openings.size()) {
        painter.Fill(area, _color);
        return;
    }
    // An opening outside the area collapses onto its edge here, and the strips still cover the
    // whole area.
    const Vec2 low = glm::clamp(_openings[firstOpening].min, area.min, area.max);
    const Vec2 high = glm::clamp(_openings[firstOpening].max, area.min, area.max);
    for (const Rect& side : {Rect{area.min, {area.max.x, low.y}}, Rect{{area.min.x, high.y}, area.max},
                             Rect{{area.min.x, low.y}, {low.x, high.y}}, Rect{{high.x, low.y}, {area.max.x, high.y}}}) {
        PaintAround(painter, side, firstOpening + 1);
    }
}

} // namespace Host
