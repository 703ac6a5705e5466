#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "host/platform/Input.h"

namespace Host {

/// The state behind Input, as PerRun<InputQueue>(): what is pushed gathers in one batch while the game reads the other.
struct InputQueue {
    using Keys = std::bitset<static_cast<std::size_t>(Key::Right) + 1>;

    struct Batch {
        std::vector<PointerEvent> pointerEvents;
        std::string text;
        Keys wentDown;
        Keys held;
    };

    InputQueue();

    Batch current;
    Batch next;
    bool isMultiTouch = true;
};

} // namespace Host
