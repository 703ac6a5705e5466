#pragma once

#include "host/math/Math.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Services::Input {

/// The player's steering.
class IInputService {
public:
    virtual ~IInputService() = default;

    virtual bool Active() const = 0;
    virtual void SetActive(bool active) = 0;
    /// True while a finger is on the joystick, active or not.
    virtual bool IsTouching() const = 0;
    /// Zero while inactive.
    virtual Host::Vec2 Axis() const = 0;
};

} // namespace Karvel::Scripts::Services::Input
