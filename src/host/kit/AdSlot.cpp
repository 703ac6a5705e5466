/*
 * Shows a caption and lays its area over a part of the screen by the anchors alone, with size
 * delta and position zeroed.
 */
#include "host/kit/AdSlot.h"

#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"

namespace Host {

void AdSlot::Describe(Fields& fields) {
    fields.Required("area", _area);
    fields.Required("caption", _caption);
}

void AdSlot::SetCaption(std::string_view caption) {
    _caption->SetText(caption);
}

void AdSlot::Cover(const Vec2& lowerLeft, const Vec2& upperRight) {
    _area->SetAnchors({lowerLeft, upperRight});
    _area->SetSizeDelta(Vec2(0));
    _area->SetAnchoredPosition(Vec2(0));
}

} // namespace Host
