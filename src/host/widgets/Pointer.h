#pragma once

#include "host/platform/Input.h"

namespace Host {

/// A component with this interface takes the touches on its object's rectangle. It keeps the pointer until the finger
/// lifts or the component is disabled; in the second case it hears no more of that touch.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

protected:
    ~IPointerHandler() = default;
};

} // namespace Host
