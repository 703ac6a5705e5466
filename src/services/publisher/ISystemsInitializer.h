#pragma once

#include "host/events/Callback.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Services::ProjectInitialization {

/// The publisher kit's start-up.
class ISystemsInitializer {
public:
    virtual ~ISystemsInitializer() = default;

    virtual void StartSystemsInitialization() = 0;
    /// Answers at once when start-up has finished. Until then only the last callback is kept.
    virtual void GetNotifiedWhenSystemDidInitialized(Host::Callback<bool> onComplete) = 0;
};

} // namespace Karvel::Scripts::Services::ProjectInitialization
