/*
 * Turns the value into anchors along one axis: the fill spans from 0 to the value, and both of the
 * handle's anchors meet at it.
 */
#include "host/widgets/Slider.h"

#include "host/content/Fields.h"

namespace Host {

void Slider::Describe(Fields& fields) {
    fields.Optional("fill", _fill);
    fields.Optional("handle", _handle);
    fields.Optional("vertical", _vertical);
    fields.Optional("value", _value);
}

void Slider::SetValue(float value) {
    _value = value > 0 ? std::min(value, 1.0f) : 0;
    const int axis = _vertical ? 1 : 0;
    if (_fill) {
        // Starting from the current anchors leaves the other axis as it was authored.
        Anchors anchors = _fill->GetAnchors();
        anchors.min[axis] = 0;
        anchors.max[axis] = _value;
        _fill->SetAnchors(anchors);
    }
    if (_handle) {
        Anchors anchors = _handle->GetAnchors();
        anchors.min[axis] = anchors.max[axis] = _value;
        _handle->SetAnchors(anchors);
    }
}

} // namespace Host
