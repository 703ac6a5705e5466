/*
 * Winds the clocks once a frame and deals game time out in physics steps. Advance adds each frame
 * to the running sums, and TakeStep draws on what has piled up in `unstepped`. DeltaTime and
 * UnscaledDeltaTime answer with the step's length until TakeStep returns false, so a caller has to
 * repeat it until then.
 */
#include "host/engine/Clock.h"

#include "host/engine/PerRun.h"
#include "host/engine/Time.h"
#include "host/math/Math.h"

namespace Host {
namespace {

constexpr float MaxFrameTime = 0.1f;

/// A frame this close to whole steps counts as exactly that, or it would now and then get a step too few or too many.
constexpr float SnapTolerance = 0.002f;

constexpr float RoundingSlack = 0.00001f;

} // namespace

void Clock::Advance(float seconds, bool isPaused) {
    wallDeltaTime = seconds;
    wallClock += seconds;
    // Paused frames move the wall clock alone; the other fields keep their last values.
    if (isPaused) {
        return;
    }
    seconds = Clamp(seconds, 0.0f, MaxFrameTime);
    const float wholeSteps = std::round(seconds / Time::StepLength) * Time::StepLength;
    // A frame of 0.0175 s is 0.0008 s off one step and becomes 1/60 s; one of 0.025 s is 0.008 s
    // off two steps and stays as it is.
    unscaledDeltaTime = wholeSteps > 0 && std::abs(seconds - wholeSteps) < SnapTolerance ? wholeSteps : seconds;
    deltaTime = unscaledDeltaTime * scale;
    realTime += unscaledDeltaTime;
    now += deltaTime;
    unstepped += deltaTime;
    ++frameCount;
}

bool Clock::TakeStep() {
    // Repeated float sums can end a hair below a full step, which the slack still lets through.
    isInStep = unstepped >= Time::StepLength - RoundingSlack;
    if (isInStep) {
        unstepped = std::max(unstepped - Time::StepLength, 0.0f);
    }
    return isInStep;
}

namespace Time {

float DeltaTime() {
    const Clock& clock = PerRun<Clock>();
    return clock.isInStep ? StepLength : clock.deltaTime;
}

float UnscaledDeltaTime() {
    const Clock& clock = PerRun<Clock>();
    return clock.isInStep ? StepLength : clock.unscaledDeltaTime;
}

float Now() {
    return static_cast<float>(PerRun<Clock>().now);
}

float RealTime() {
    return static_cast<float>(PerRun<Clock>().realTime);
}

float Scale() {
    return PerRun<Clock>().scale;
}

void SetScale(float scale) {
    PerRun<Clock>().scale = std::max(scale, 0.0f);
}

std::uint64_t FrameCount() {
    return PerRun<Clock>().frameCount;
}

float WallDeltaTime() {
    return PerRun<Clock>().wallDeltaTime;
}

double WallClock() {
    return PerRun<Clock>().wallClock;
}

} // namespace Time
} // namespace Host
