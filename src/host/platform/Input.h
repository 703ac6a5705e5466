#pragma once

#include <span>
#include <string_view>

#include "host/math/Math.h"

namespace Host {

enum class Key { Escape, Return, Backspace, P, W, A, S, D, Up, Down, Left, Right };

/// The keyboard's steering axes: WASD and the arrows.
enum class InputAxis { Horizontal, Vertical };

/// What the finger, or the mouse in its place, did.
struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    /// In screen pixels.
    Vec2 position;
};

namespace Input {

/// This frame's input. Moves are reported only while the pointer is down.
std::span<const PointerEvent> PointerEvents();
std::string_view TypedText();
bool WentDown(Key key);

/// From -1 to 1.
float Axis(InputAxis axis);

/// With it on, a second finger takes the pointer over; with it off, it is ignored until the first has lifted.
void SetMultiTouch(bool enabled);

/// The window, the playtest driver and tests feed input through these. It shows in the next frame.
void PushPointer(const PointerEvent& event);
void PushKey(Key key, bool isDown);
void PushText(std::string_view text);

} // namespace Input
} // namespace Host
