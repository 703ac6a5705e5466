#pragma once

#include "services/runtime/IHapticsService.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::Services::Haptics {

class HapticsService final : public IHapticsService {
public:
    explicit HapticsService(ISaveLoadService& saveLoadService)
        : _settings(saveLoadService.PersistentData().SettingsData) {}

    void Haptic(Host::HapticPreset preset) override {
        if (_settings.IsVibrationOn) {
            Host::Haptics::SetFallbackPreset(preset);
            Host::Haptics::Play(preset);
        }
    }

private:
    const Data::SettingsData& _settings;
};

} // namespace Karvel::Scripts::Services::Haptics
