#pragma once

#include "host/events/Event.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Services::Offline {

/// Tells when the application goes to the background and comes back. It has nothing to do with the network.
class IOfflineService {
public:
    virtual ~IOfflineService() = default;

    Host::Event<> ReturnOnline;
    Host::Event<> GoOffline;
};

} // namespace Karvel::Scripts::Services::Offline
