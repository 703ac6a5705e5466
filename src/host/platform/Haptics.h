#pragma once

namespace Host {

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

namespace Haptics {

/// Finds a motor, if the device has one. Until then presets only reach the journal.
void OpenDevice();

void Play(HapticPreset preset);

/// What a device that cannot vary its motor plays instead.
void SetFallbackPreset(HapticPreset preset);

} // namespace Haptics
} // namespace Host
