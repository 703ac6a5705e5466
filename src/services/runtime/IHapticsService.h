#pragma once

#include "host/platform/Haptics.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Services::Haptics {

class IHapticsService {
public:
    virtual ~IHapticsService() = default;

    /// Plays the preset, unless the player has switched vibration off.
    virtual void Haptic(Host::HapticPreset preset) = 0;
};

} // namespace Karvel::Scripts::Services::Haptics
