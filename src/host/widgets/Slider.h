#pragma once

#include "host/widgets/RectTransform.h"

namespace Host {

/// Shows a value from 0 to 1 by stretching a fill across its parent, and moving a handle along its own parent.
class Slider final : public Component {
public:
    /// Fields: fill, handle, vertical, value.
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    /// Clamps the value; not-a-number counts as 0.
    void SetValue(float value);

private:
    void OnLoaded() override { SetValue(_value); }

    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    bool _vertical = false;
    float _value = 0;
};

} // namespace Host
