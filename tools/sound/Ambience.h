#pragma once

#include "sound/Entry.h"
#include "sound/Signal.h"

namespace Sound {

constexpr Range RoomSeconds{0.1, 3};

/// Adds repeats of `send` that grow duller and bounce from channel to channel.
void AddEcho(Clip& clip, const Signal& send, double delaySeconds);

/// Adds the ring of a room in which `send` takes `seconds` to fall by 60 dB.
void AddReverb(Clip& clip, const Signal& send, double seconds);

} // namespace Sound
