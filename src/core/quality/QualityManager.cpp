/*
 * Applies the settings common to all platforms, then chooses the pace: a fixed frame rate off
 * Android, or on Android a tier picked by memory, which also sets the quality level.
 */
#include "core/quality/QualityManager.h"

#include "host/platform/Input.h"
#include "host/platform/Screen.h"
#include "host/render/Graphics.h"

namespace GameCore::Scripts::Quality_System {

namespace {

constexpr std::string_view SettingsPath = "QualitySettings";
constexpr int DefaultFrameRate = 60;

} // namespace

void QualitySetting::Describe(Host::Fields& fields) {
    fields.Required("memoryThreshold", _memoryThreshold);
    fields.Optional("resolutionMultiplier", _resolutionMultiplier);
    fields.Required("renderProfileIndex", _renderProfileIndex);
    fields.Required("targetFps", _targetFps);
}

void QualityManager::Initialize(Host::Device::Platform platform, int memoryMegabytes) {
    Host::Screen::KeepAwake();
    Host::Input::SetMultiTouch(false);
    // The target frame rate alone sets the pace.
    Host::Graphics::SetVSyncCount(0);
    if (platform != Host::Device::Platform::Android) {
        Host::Graphics::SetTargetFrameRate(DefaultFrameRate);
        return;
    }
    const auto tiers = Host::Resources::LoadAll<QualitySetting>(SettingsPath);
    // Searching from the back finds the highest threshold below the device's memory. Thresholds of
    // 0, 3000 and 6000 with 4000 megabytes give the 3000 tier; exactly 3000 megabytes give the 0
    // tier, as the comparison is strict.
    const auto richest = std::find_if(tiers.rbegin(), tiers.rend(), [memoryMegabytes](const QualitySetting* tier) {
        return tier->MemoryThreshold() < static_cast<float>(memoryMegabytes);
    });
    // If no threshold lies below the memory, or no tier was loaded, frame rate and quality level
    // are left as they were.
    if (richest != tiers.rend()) {
        Host::Graphics::SetTargetFrameRate((*richest)->TargetFps());
        Host::Graphics::SetQualityLevel((*richest)->RenderProfileIndex());
    }
}

} // namespace GameCore::Scripts::Quality_System
