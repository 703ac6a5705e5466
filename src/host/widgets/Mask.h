#pragma once

#include "host/widgets/Widget.h"

namespace Host {

/// While enabled, clips its object and everything below it to the bounds of its rectangle, for the eye and the finger.
class Mask final : public Widget {
public:
    void Modify(WidgetState& state, const Canvas& canvas) const override;
};

} // namespace Host
