/*
 * Multiplies its alpha into the state and combines the touch switch by AND, so a group cannot
 * restore touches already turned off.
 */
#include "host/widgets/CanvasGroup.h"

#include "host/content/Fields.h"

namespace Host {

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", _alpha);
    fields.Optional("takesTouches", _takesTouches);
}

void CanvasGroup::Modify(WidgetState& state, const Canvas& /*canvas*/) const {
    state.tint.a *= _alpha;
    state.takesTouches &= _takesTouches;
}

} // namespace Host
