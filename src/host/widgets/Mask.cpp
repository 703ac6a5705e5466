/*
 * Intersects the clip with the mask's rectangle in canvas space, so nested masks can only narrow
 * it.
 */
#include "host/widgets/Mask.h"

#include "host/widgets/RectTransform.h"
#include "host/widgets/WidgetSystem.h"

namespace Host {

void Mask::Modify(WidgetState& state, const Canvas& canvas) const {
    const Rect window = GetRectTransform().LocalRect().Transformed(WidgetSystem::ToCanvas(GetTransform(), canvas));
    state.clip = state.clip.Intersection(window);
}

} // namespace Host
