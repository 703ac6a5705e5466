/*
 * Gates haptics on the vibration setting, which is read at each call, so a changed setting counts
 * from the next call.
 */
#pragma once

#include "services/runtime/IHapticsService.h"
#include "services/saving/ISaveLoadService.h"

namespace Karvel::Scripts::Services::Haptics {

class HapticsService final : public IHapticsService {
public:
    explicit HapticsService(ISaveLoadService& saveLoadService) : _saveLoadService(saveLoadService) {}

    void Haptic(Host::HapticPreset preset) override {
        if (_saveLoadService.PersistentData().SettingsData.IsVibrationOn) {
            Host::Haptics::SetFallbackPreset(preset);
            Host::Haptics::Play(preset);
        }
    }

private:
    // Held by reference, so the save service must outlive this object.
    ISaveLoadService& _saveLoadService;
};

} // namespace Karvel::Scripts::Services::Haptics
