#pragma once

#include <cstdint>

/// The engine's clocks, in seconds. None of them moves while the game is paused, but for the last two.
namespace Host::Time {

inline constexpr float StepLength = 1.0f / 60.0f;

/// This frame's length in game time; inside a physics step, the step's length.
float DeltaTime();
float UnscaledDeltaTime();

/// Game time: the sum of the scaled frame times.
float Now();
/// The sum of the unscaled frame times.
float RealTime();

float Scale();
void SetScale(float scale);

std::uint64_t FrameCount();

/// This frame's length by the wall clock.
float WallDeltaTime();
double WallClock();

} // namespace Host::Time
