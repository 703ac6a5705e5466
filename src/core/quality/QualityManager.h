#pragma once

#include "host/Host.h"
#include "host/platform/Device.h"

namespace GameCore::Scripts::Quality_System {

/// One quality tier. The names of the tiers' files must sort them by ascending threshold.
class QualitySetting final : public Host::Asset {
public:
    void Describe(Host::Fields& fields) override;

    /// The tier suits devices with more megabytes than this.
    float MemoryThreshold() const { return _memoryThreshold; }
    float ResolutionMultiplier() const { return _resolutionMultiplier; }
    int RenderProfileIndex() const { return _renderProfileIndex; }
    int TargetFps() const { return _targetFps; }

private:
    float _memoryThreshold = 0;
    float _resolutionMultiplier = 1;
    int _renderProfileIndex = 0;
    int _targetFps = 0;
};

/// Sets the device up before the first scene loads: on Android, with the richest tier that its memory allows.
class QualityManager {
public:
    static void Initialize(Host::Device::Platform platform = Host::Device::GetPlatform(),
                           int memoryMegabytes = Host::Device::MemoryMegabytes());
};

} // namespace GameCore::Scripts::Quality_System
