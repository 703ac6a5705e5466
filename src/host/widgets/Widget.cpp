/*
 * Looks up the nearest rectangle on first use and keeps it for later calls.
 */
#include "host/widgets/Widget.h"

#include "host/widgets/RectTransform.h"

namespace Host {

RectTransform& Widget::GetRectTransform() const {
    if (!_rectTransform) {
        _rectTransform = GetObject().FindInParents<RectTransform>();
    }
    return *_rectTransform;
}

} // namespace Host
