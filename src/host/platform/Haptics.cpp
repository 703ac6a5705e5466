/*
 * Plays presets as rumble pulses on the first haptic device that SDL lists. OpenDevice puts the
 * device into the Motor of the run, where Play finds it together with the fallback.
 */
#include "host/platform/Haptics.h"

#include <SDL.h>

#include "host/base/EnumName.h"
#include "host/engine/PerRun.h"
#include "host/platform/Journal.h"

namespace Host::Haptics {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

/// By preset.
constexpr Pulse Pulses[]{{0.3f, 20}, {0.6f, 120}, {0.7f, 160}, {0.9f, 220}, {0.3f, 40},
                         {0.6f, 70}, {1.0f, 120}, {1.0f, 30},  {0.2f, 110}};

struct Motor {
    // The device is closed before its subsystem. Without a device there is nothing to undo, as
    // OpenDevice has already quit the subsystem itself.
    ~Motor() {
        if (device) {
            SDL_HapticClose(device);
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }

    SDL_Haptic* device = nullptr;
    HapticPreset fallback = HapticPreset::None;
};

} // namespace

void OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        return;
    }
    SDL_Haptic* device = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    if (device) {
        SDL_HapticRumbleInit(device);
        PerRun<Motor>().device = device;
    } else {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void Play(HapticPreset preset) {
    Journal::Record("haptic", {EnumName(preset)});
    const Motor& motor = PerRun<Motor>();
    if (!motor.device) {
        return;
    }
    const bool canVary = (SDL_HapticQuery(motor.device) & SDL_HAPTIC_SINE) != 0;
    // A motor without sine support plays the fallback, which is None until it is set. None is -1
    // and must not reach the table, whereas Warning, as 2, picks a strength of 0.7 for 160
    // milliseconds.
    if (const HapticPreset played = canVary ? preset : motor.fallback; played != HapticPreset::None) {
        const Pulse& pulse = Pulses[static_cast<int>(played)];
        SDL_HapticRumblePlay(motor.device, pulse.strength, pulse.milliseconds);
    }
}

void SetFallbackPreset(HapticPreset preset) {
    PerRun<Motor>().fallback = preset;
}

} // namespace Host::Haptics
