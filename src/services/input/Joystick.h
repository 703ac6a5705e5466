#pragma once

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Services::Input {

/// The on-screen joystick: a ring with a knob that the finger pushes about.
class Joystick : public Host::Component {
public:
    /// No longer than 1.
    Host::Vec2 Direction() const;
    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    /// True while the finger is down.
    bool IsVisible() const { return _isVisible; }

    virtual void TryToBecomeVisible() {}
    /// Does what lifting the finger does, for screens that open over play.
    virtual void Release();

private:
    bool _isVisible = false;
};

} // namespace Karvel::Scripts::Services::Input
