#include "regional/RegionalTypes.h"

#include "host/Host.h"

namespace Karvel::Scripts::Regional {

void RegisterRegionalTypes(Host::Registry& /*registry*/) {}

} // namespace Karvel::Scripts::Regional
