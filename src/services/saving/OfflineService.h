#pragma once

#include "host/Host.h"
#include "services/saving/IOfflineService.h"

namespace Karvel::Scripts::Services::Offline {

/// Folds the host's pause and focus notifications into one notification for each change.
class OfflineService final : public Host::Component, public IOfflineService {
private:
    void OnApplicationPause(bool isPaused) override { SetOnline(!isPaused); }
    void OnApplicationFocus(bool hasFocus) override { SetOnline(hasFocus); }

    void SetOnline(bool isOnline) {
        if (std::exchange(_isOnline, isOnline) != isOnline) {
            (isOnline ? ReturnOnline : GoOffline).Raise();
        }
    }

    bool _isOnline = false;
};

} // namespace Karvel::Scripts::Services::Offline
