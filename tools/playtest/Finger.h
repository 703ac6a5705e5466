#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "host/platform/Input.h"
#include "host/scene/Object.h"

namespace Karvel::Playtest {

/// A player's hand. It acts through the same input as a real one, and runs a frame for each thing that it does.
class Finger {
public:
    explicit Finger(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {}

    /// Holds the joystick pushed to a direction. False, without a frame, when no touch would reach the joystick.
    bool Drag(const Host::Vec2& direction);
    /// Runs no frame when the finger is not down.
    void Lift();

    /// Touches the active widget whose path ends like this. It is a Failure when something else would take the touch.
    void Tap(std::string_view path);
    void TapAt(const Host::Vec2& point);

    void Press(Host::Key key);

    /// Whether a touch on the middle of a widget would go to it.
    static bool CanReach(const Host::Object& widget);

private:
    std::function<void()> _runFrame;
    std::optional<Host::Vec2> _heldAt;
};

} // namespace Karvel::Playtest
