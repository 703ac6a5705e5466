#include "services/ServiceTypes.h"

#include "host/Host.h"

namespace Karvel::Scripts::Services {

void RegisterServiceTypes(Host::Registry& /*registry*/) {}

} // namespace Karvel::Scripts::Services
