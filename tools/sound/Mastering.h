#pragma once

#include <span>

#include "sound/Signal.h"

namespace Sound {

constexpr double SilentLoudness = -100;

/// Decibels of the loudest stretch of `windowSeconds`, weighted roughly as the ear hears, over all channels.
double Loudness(std::span<const Signal> channels, double windowSeconds);

/// Cuts the clip to `length` samples and adds what rang beyond to its start, so that it repeats without a seam.
void WrapTail(Clip& clip, std::size_t length);

/// Fades the end of the clip to nothing.
void FadeOut(Clip& clip);

/// Applies a gain, and turns it down smoothly around any peak that would come within 1.5 dB of full scale.
void AmplifyAndLimit(Clip& clip, double decibels, bool isLoop);

} // namespace Sound
