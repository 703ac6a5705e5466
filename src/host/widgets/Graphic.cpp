/*
 * Takes a touch when its switch is on and the point lies in the local rectangle; the colour is not
 * consulted.
 */
#include "host/widgets/Graphic.h"

#include "host/content/Fields.h"
#include "host/widgets/RectTransform.h"

namespace Host {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("blocksTouches", _blocksTouches);
}

bool Graphic::TakesTouchAt(const Vec2& point) const {
    return _blocksTouches && GetRectTransform().LocalRect().Contains(point);
}

} // namespace Host
