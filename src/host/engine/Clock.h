#pragma once

#include <cstdint>

namespace Host {

/// The state behind Time. Only the engine winds it.
struct Clock {
    void Advance(float seconds, bool isPaused);
    /// Takes one physics step's worth of game time if that much is due.
    bool TakeStep();

    double now = 0;
    double realTime = 0;
    double wallClock = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float wallDeltaTime = 0;
    float scale = 1;
    float unstepped = 0;
    bool isInStep = false;
    std::uint64_t frameCount = 0;
};

} // namespace Host
